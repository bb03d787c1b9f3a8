/*
 * Parses the table of interface texts and looks a text up by key and language. The header must
 * match the language table exactly, so each later cell can be assigned to its language by position
 * alone. Rows are checked, unescaped and stored under their key, and the first fault throws
 * StringsError. strings() parses the built-in table once; text() searches it, and says() falls
 * back to the key itself.
 */
#include "names/Strings.h"

#include <algorithm>
#include <cctype>

#include "names/Tsv.h"

namespace esma::names {

extern const char kStringsText[];  // names/Strings.tsv, as the build embeds it

namespace {

// "key", then a column a language, in the order of the language table.
std::vector<std::string> header() {
    std::vector<std::string> h{"key"};
    for (const Language& l : kLanguages) h.emplace_back(l.id);
    return h;
}

bool keyLike(const std::string& key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

// Digits pass here, unlike in the catalogue's check of Arabic texts.
bool hasLatin(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

// "\n" in a cell, as a tab-separated line cannot hold a line break itself.
std::string unescape(const std::string& cell) {
    std::string out;
    for (size_t i = 0; i < cell.size(); ++i) {
        // Only a backslash followed by "n" is replaced; any other backslash, even the last
        // character of a cell, stays as written.
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += cell[i];
        }
    }
    return out;
}

}  // namespace

Strings parseStrings(std::string_view tsv, const std::string& file) {
    Strings out;
    const std::vector<std::string> columns = header();
    bool headed = false;
    forEachRow(tsv, [&](int line, const std::vector<std::string>& cells) {
        const std::string where = file + " line " + std::to_string(line);
        if (!headed) {
            if (cells != columns) throw StringsError(where + ": the header is not \"key\" and the languages' ids in their order");
            headed = true;
            return;
        }
        const std::string& key = cells[0];
        if (!keyLike(key)) throw StringsError(where + ": \"" + key + "\" is no key");
        if (cells.size() != columns.size()) throw StringsError(where + " (" + key + "): not one text for each language");
        std::array<std::string, kTongues> texts;
        for (int t = 0; t < kTongues; ++t) {
            // Cell 0 is the key, so language t stands in cell t + 1.
            if (cells[size_t(t) + 1].empty()) throw StringsError(where + " (" + key + "): no " + columns[size_t(t) + 1]);
            // Unescaping comes before the check for Latin letters: otherwise the "n" of a written
            // "\n" would make an Arabic text fail.
            texts[size_t(t)] = unescape(cells[size_t(t) + 1]);
            // A line right to left keeps to its own script: a Latin word would reorder it.
            if (kLanguages[t].rightToLeft && hasLatin(texts[size_t(t)]))
                throw StringsError(where + " (" + key + "): the " + columns[size_t(t) + 1] + " text holds Latin letters");
        }
        // emplace() leaves an existing entry alone and reports false, which is how a repeated key
        // is noticed.
        if (!out.emplace(key, texts).second) throw StringsError(where + ": the key \"" + key + "\" again");
    });
    if (!headed) throw StringsError(file + ": no header");
    return out;
}

const Strings& strings() {
    static const Strings table = parseStrings(kStringsText);
    return table;
}

std::string says(std::string_view key, Tongue tongue) {
    const std::string* t = text(key, tongue);
    return t ? *t : std::string(key);
}

// The map's std::less<> lets find() take the view without building a string. The pointer leads
// into the static table, so it stays valid.
const std::string* text(std::string_view key, Tongue tongue) {
    auto it = strings().find(key);
    return it == strings().end() ? nullptr : &it->second[size_t(tongue)];
}

}  // namespace esma::names
