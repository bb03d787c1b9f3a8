/*
 * Turns the tab-separated table of Names into Entry values and finds the entry a resource name
 * belongs to. Reader takes the first row as the header, noting where each column stands, and
 * builds one Entry from each later row. The list from columns() drives both the header check and
 * the filling of an Entry, so a new text column is added there. The first fault throws
 * CatalogueError, so no partial table is handed out. catalogue() parses the built-in text at its
 * first call, and entryFor() searches that table by the number a name starts with.
 */
#include "names/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "names/Names.h"
#include "names/Tsv.h"

namespace esma::names {

// Its length is not known here: the view made from it runs to the terminating zero.
extern const char kCatalogueText[];  // names/Names.tsv, as the build embeds it

namespace {

constexpr size_t kLongestMeaning = 32;  // characters: one line on every card

// Exactly one of field and perTongue is set; tongue picks the element of perTongue and means
// nothing beside field.
struct Column {
    std::string id;
    std::string Entry::* field = nullptr;
    std::array<std::string, kTongues> Entry::* perTongue = nullptr;
    Tongue tongue = kTurkish;
    bool arabicScript = false;
};

// The Arabic, then for each language of the interface the columns its reader reads: languages
// that write a Name alike share its spelling's and its vocative's column.
const std::vector<Column>& columns() {
    static const std::vector<Column> all = [] {
        std::vector<Column> c = {{"arabic", &Entry::arabic, nullptr, kTurkish, true}};
        for (int t = 0; t < kTongues; ++t) {
            const Language& l = kLanguages[t];
            // Arabic has no spelling column, so its element of spellings stays empty. English and
            // German both name "spelling_latin", so that one cell is copied to both.
            if (l.spelling) c.push_back({l.spelling, nullptr, &Entry::spellings, Tongue(t), l.rightToLeft});
            c.push_back({l.caption, nullptr, &Entry::captions, Tongue(t), l.rightToLeft});
            c.push_back({"meaning_" + std::string(l.id), nullptr, &Entry::meaning, Tongue(t), l.rightToLeft});
            c.push_back({"sentence_" + std::string(l.id), nullptr, &Entry::sentence, Tongue(t), l.rightToLeft});
        }
        return c;
    }();
    return all;
}

// Counts the bytes that start a character, skipping UTF-8 continuation bytes (10xxxxxx): "Yâ" is
// three bytes but 2 characters. An Arabic vowel mark counts as a character of its own.
size_t characters(const std::string& utf8) {
    return std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The Arabic interface shows one script and one set of digits: a Latin letter or digit in an
// Arabic text would stand in it as the odd one out, and reorder the line around it.
bool hasLatinOrDigit(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    Catalogue read(std::string_view tsv) {
        Catalogue out;
        forEachRow(tsv, [&](int line, const std::vector<std::string>& cells) {
            line_ = line;
            if (header_.empty()) header(cells);
            else out.push_back(row(cells, int(out.size())));
        });
        if (out.size() != size_t(kCount))
            fail(file_ + ": " + std::to_string(out.size()) + " rows; the table holds the " + std::to_string(kCount) + " Names");
        return out;
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw CatalogueError(what); }

    void header(const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) header_[cells[i]] = i;
        // These two are not in columns() because row() compares them with the board instead of
        // only copying them.
        for (const char* id : {"number", "name"})
            if (!header_.count(id)) fail(file_ + ": the header has no column \"" + id + "\"");
        for (const Column& c : columns())
            if (!header_.count(c.id)) fail(file_ + ": the header has no column \"" + c.id + "\"");
    }

    Entry row(const std::vector<std::string>& cells, int index) {
        const std::string& expected = board()[index];
        std::string where = file_ + " line " + std::to_string(line_) + " (" + (cells.size() > 1 ? cells[1] : cells[0]) + ")";
        // A row that ends early and an empty cell are the same fault. at() finds every id asked
        // for here, since header() has already refused a table without it.
        auto cell = [&](const std::string& id) -> const std::string& {
            size_t at = header_.at(id);
            if (at >= cells.size() || cells[at].empty()) fail(where + ": no " + id);
            return cells[at];
        };
        Entry e;
        e.name = cell("name");
        // The number is compared as text, so "044" fails where "44" is expected. Rows must follow
        // the board's order, which is what lets entryFor() use number - 1 as an index.
        if (cell("number") != std::to_string(index + 1) || e.name != expected)
            fail(where + ": expected Name " + std::to_string(index + 1) + ", \"" + expected + "\"");
        e.number = index + 1;
        for (const Column& c : columns()) {
            const std::string& text = cell(c.id);
            if (c.arabicScript && hasLatinOrDigit(text)) fail(where + ": " + c.id + " holds Latin letters or digits");
            if (c.field) e.*c.field = text;
            else (e.*c.perTongue)[c.tongue] = text;
        }
        for (const std::string& m : e.meaning)
            if (characters(m) > kLongestMeaning)
                fail(where + ": the meaning \"" + m + "\" is longer than " + std::to_string(kLongestMeaning) + " characters");
        return e;
    }

    std::string file_;
    std::map<std::string, size_t> header_;
    // Kept from the row callback so that row() can name the line in its messages.
    int line_ = 0;
};

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

Catalogue parseCatalogue(std::string_view tsv, const std::string& file) { return Reader(file).read(tsv); }

const Catalogue& catalogue() {
    static const Catalogue c = parseCatalogue(kCatalogueText);
    return c;
}

// For "19-El-fettah_s" the digits give 19, the first 12 characters match "19-El-Fettah" without
// regard to case, and the rest, "_s", is a known suffix. At most three digits are read, so a long
// number cannot overflow and is turned away by the range check. A leading zero fails the
// comparison of letters. The pointer leads into the static table and stays valid while the program
// runs.
const Entry* entryFor(std::string_view name) {
    int n = 0;
    size_t i = 0;
    while (i < name.size() && i < 3 && std::isdigit(static_cast<unsigned char>(name[i]))) n = n * 10 + (name[i++] - '0');
    if (n < 1 || n > kCount) return nullptr;
    const Entry& e = catalogue()[n - 1];
    if (name.size() < e.name.size() || !sameLetters(name.substr(0, e.name.size()), e.name)) return nullptr;
    std::string_view rest = name.substr(e.name.size());
    return rest.empty() || rest == "_s" || rest == "_ses" ? &e : nullptr;
}

}  // namespace esma::names
