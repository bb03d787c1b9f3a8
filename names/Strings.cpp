#include "names/Strings.h"

#include <algorithm>
#include <cctype>

#include "names/Tsv.h"

namespace esma::names {

extern const char kStringsText[];  // names/Strings.tsv, as the build embeds it

namespace {

constexpr const char* kHeader[] = {"key", "tr", "en", "ar", "de"};

bool keyLike(const std::string& key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

bool hasLatin(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

// "\n" in a cell, as a tab-separated line cannot hold a line break itself.
std::string unescape(const std::string& cell) {
    std::string out;
    for (size_t i = 0; i < cell.size(); ++i) {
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
    bool header = false;
    forEachRow(tsv, [&](int line, const std::vector<std::string>& cells) {
        const std::string where = file + " line " + std::to_string(line);
        if (!header) {
            if (!std::equal(std::begin(kHeader), std::end(kHeader), cells.begin(), cells.end()))
                throw StringsError(where + ": the header is not \"key tr en ar de\"");
            header = true;
            return;
        }
        const std::string& key = cells[0];
        if (!keyLike(key)) throw StringsError(where + ": \"" + key + "\" is no key");
        if (cells.size() != std::size(kHeader)) throw StringsError(where + " (" + key + "): not one text for each language");
        std::array<std::string, kTongues> texts;
        for (int t = 0; t < kTongues; ++t) {
            if (cells[size_t(t) + 1].empty()) throw StringsError(where + " (" + key + "): no " + kHeader[t + 1]);
            texts[size_t(t)] = unescape(cells[size_t(t) + 1]);
        }
        if (hasLatin(texts[kArabic])) throw StringsError(where + " (" + key + "): the Arabic holds Latin letters");
        if (!out.emplace(key, texts).second) throw StringsError(where + ": the key \"" + key + "\" again");
    });
    if (!header) throw StringsError(file + ": no header");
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

const std::string* text(std::string_view key, Tongue tongue) {
    auto it = strings().find(key);
    return it == strings().end() ? nullptr : &it->second[size_t(tongue)];
}

}  // namespace esma::names
