// What the app tells a learner about each Name: the table built into it, complete in every
// language, and the faults a table can have, each named by its row before anything is shown.

#include "names/Catalogue.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "names/Names.h"

namespace esma::names {
extern const char kCatalogueText[];  // names/Names.tsv, as the build embeds it
}

namespace esma {
namespace {

using names::Tongue;

bool hasLatinLetter(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

TEST(Catalogue, HoldsEveryNameCompleteInEveryLanguage) {
    const names::Catalogue& table = names::catalogue();
    ASSERT_EQ(table.size(), 99u);
    for (int i = 0; i < names::kCount; ++i) {
        const names::Entry& e = table[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.number, i + 1);
        EXPECT_EQ(e.name, names::board()[i]) << "the resource names stay as the pictures and stored slots know them";
        EXPECT_EQ(static_cast<unsigned char>(e.arabic[0]) & 0xF0, 0xD0u) << "Arabic letters first";
        for (int t = 0; t < names::kTongues; ++t) {
            SCOPED_TRACE(names::kLanguages[t].id);
            EXPECT_FALSE(e.meaning[t].empty());
            EXPECT_FALSE(e.sentence[t].empty());
            EXPECT_FALSE(e.caption(Tongue(t)).empty());
            EXPECT_EQ(e.spelling(Tongue(t)).empty(), t == names::kArabic) << "a spelling for every reader of Latin letters";
        }
        for (const std::string* arabic : {&e.arabic, &e.captions[names::kArabic], &e.meaning[names::kArabic], &e.sentence[names::kArabic]})
            EXPECT_FALSE(hasLatinLetter(*arabic)) << *arabic;
    }
}

// The Turkish forms a Turkish reader knows, with the long vowels and the article as it is spoken.
TEST(Catalogue, SpellsTheNamesAsTheirReadersWriteThem) {
    struct Case {
        int number;
        Tongue tongue;
        const char* spelling;
    } cases[] = {
        {2, names::kTurkish, "Er-Rahmân"},      {44, names::kTurkish, "Er-Rakîb"},
        {80, names::kTurkish, "Et-Tevvâb"},     {36, names::kTurkish, "Eş-Şekûr"},
        {51, names::kTurkish, "Eş-Şehîd"},      {98, names::kTurkish, "Er-Reşîd"},
        {84, names::kTurkish, "Mâlikü'l-Mülk"}, {85, names::kTurkish, "Zü'l-Celâli ve'l-İkrâm"},
        {2, names::kEnglish, "Ar-Rahman"},      {10, names::kGerman, "Al-Jabbar"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names::catalogue()[c.number - 1].spelling(c.tongue), c.spelling) << c.number;
    EXPECT_EQ(names::catalogue()[1].caption(names::kTurkish), "Yâ Rahmân");
    EXPECT_EQ(names::catalogue()[1].caption(names::kEnglish), "Ya Rahman");
    EXPECT_EQ(names::catalogue()[1].caption(names::kArabic), "يا رحمن");
    EXPECT_EQ(names::catalogue()[83].caption(names::kTurkish), "Yâ Mâlike'l-Mülk") << "the vocative where the Name needs it";
    EXPECT_EQ(names::catalogue()[84].caption(names::kTurkish), "Yâ Ze'l-Celâli ve'l-İkrâm");
}

TEST(Catalogue, FindsTheEntryOfAnyNameOrPictureOfIt) {
    struct Case {
        const char* name;
        int number;  // 0: none
    } cases[] = {
        {"1-Allah", 1},       {"1-Allah_s", 1},        {"19-El-fettah_s", 19}, {"19-El-Fettah", 19},
        {"85-Zul-Celal-vel-Ikram_ses", 85}, {"99-Es-Sabur_s", 99}, {"SoruIsareti", 0},   {"", 0},
        {"1-Alla", 0},        {"1-Allah_x", 0},        {"100-Allah", 0},       {"0-Allah", 0},
        {"2-Allah", 0},       {"1-Allah ", 0},
    };
    for (const Case& c : cases) {
        const names::Entry* e = names::entryFor(c.name);
        EXPECT_EQ(e ? e->number : 0, c.number) << '"' << c.name << '"';
    }
    EXPECT_EQ(names::tongueOf(3), names::kArabic);
    EXPECT_EQ(names::tongueOf(0), names::kTurkish) << "no language chosen: the screens' own Turkish";
    EXPECT_EQ(names::tongueOf(9), names::kTurkish);
}

// The built-in table without its opening comment, with one change; a fault is named by its line
// and Name.
std::string tableWith(int row, const std::string& column, const std::string& value) {
    std::istringstream in(names::kCatalogueText);
    std::string out, line;
    std::vector<std::string> header;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        if (header.empty()) header = cells;
        else if (cells[0] == std::to_string(row))
            for (size_t k = 0; k < header.size(); ++k)
                if (header[k] == column) cells[k] = value;
        for (size_t k = 0; k < cells.size(); ++k) out += cells[k] + (k + 1 < cells.size() ? "\t" : "\n");
    }
    return out;
}

TEST(Catalogue, RefusesATableWithAFaultNamingTheRow) {
    EXPECT_NO_THROW(names::parseCatalogue(tableWith(0, "", ""))) << "the built-in table, written out again";
    struct Case {
        int row;
        const char* column;
        std::string value;
        const char* message;  // a regular expression
    } cases[] = {
        {44, "meaning_de", "", R"(line 45 \(44-El-Rakib\): no meaning_de)"},
        {2, "sentence_ar", "", R"(line 3 \(2-Er-Rahman\): no sentence_ar)"},
        {7, "name", "7-El-Mumin-x", R"(line 8 \(7-El-Mumin-x\): expected Name 7, "7-El-Mumin")"},
        {9, "number", "10", R"(line 10 \(9-El-Aziz\): expected Name 9)"},
        {5, "meaning_en", std::string(33, 'x'), R"(line 6 \(5-El-Kuddus\): the meaning "x+" is longer than 32)"},
        {12, "meaning_ar", "الخالق 12", R"(line 13 \(12-El-Halik\): meaning_ar holds Latin letters or digits)"},
        {99, "caption_ar", "Ya Sabur", R"(line 100 \(99-Es-Sabur\): caption_ar holds Latin)"},
    };
    for (const Case& c : cases) {
        try {
            names::parseCatalogue(tableWith(c.row, c.column, c.value));
            ADD_FAILURE() << c.column << " of row " << c.row << " was taken";
        } catch (const names::CatalogueError& e) {
            EXPECT_TRUE(std::regex_search(e.what(), std::regex(c.message))) << e.what();
        }
    }
    std::string full = tableWith(0, "", "");
    EXPECT_THROW(names::parseCatalogue(full.substr(0, full.rfind('\n', full.size() - 2) + 1)), names::CatalogueError)
        << "98 rows";
    EXPECT_THROW(names::parseCatalogue(full.substr(full.find('\n') + 1)), names::CatalogueError) << "no header";
    EXPECT_THROW(names::parseCatalogue(""), names::CatalogueError);
}

}  // namespace
}  // namespace esma
