#pragma once
// What the app tells a learner about each Name: its vowelled Arabic, and in each interface
// language its spelling, the vocative used in dhikr, a short meaning and a sentence. It is one table, names/Names.tsv, compiled into the app; the asset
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
    // In each language: the spelling its reader reads (none in Arabic, whose reader reads the
    // Arabic), the vocative used in dhikr ("Yâ Rahmân", "Ya Rahman", "يا رحمن"), a meaning, a sentence.
    std::array<std::string, kTongues> spellings, captions, meaning, sentence;

    const std::string& spelling(Tongue t) const { return spellings[t]; }
    const std::string& caption(Tongue t) const { return captions[t]; }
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
