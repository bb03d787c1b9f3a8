#pragma once
// What the app tells a learner about each Name: its vowelled Arabic, its spelling in Turkish and
// in the common Latin form, the vocative used in dhikr, and a short meaning and a sentence in
// each interface language. It is one table, names/Names.tsv, compiled into the app; the asset
// generator reads the same file, so a row that lacks a field stops the build with the row named.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "names/Languages.h"

namespace esma::names {


struct Entry {
    int number = 0;
    std::string name;    // the resource name, "44-El-Rakib": stored slots and designs use it
    std::string arabic;  // fully vowelled
    std::string spellingTurkish, spellingLatin;
    std::string captionTurkish, captionLatin, captionArabic;
    std::array<std::string, kTongues> meaning, sentence;

    // The spelling a reader of that language reads; none in Arabic, whose reader reads the Arabic.
    const std::string& spelling(Tongue t) const;
    const std::string& caption(Tongue t) const;  // "Yâ Rahmân", "Ya Rahman", "يا رحمن"
};

using Catalogue = std::vector<Entry>;

struct CatalogueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The 99 rows of a table in the format of names/Names.tsv: a header naming the columns, then
// one row a Name. Throws CatalogueError naming the row and the column of the first fault.
Catalogue parseCatalogue(std::string_view tsv, const std::string& file = "names/Names.tsv");

// The table built into the app.
const Catalogue& catalogue();

// The entry a resource or picture name belongs to, in either letter case of Names 19 and 85 and
// with or without the picture's suffix ("19-El-fettah_s"); none for a name that is no Name.
const Entry* entryFor(std::string_view name);

}  // namespace esma::names
