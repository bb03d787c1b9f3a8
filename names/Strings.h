#pragma once
// Every text of the interface, in each of its languages: one table, names/Strings.tsv, a row a
// text under a key of its own, compiled into the app as the Names' table is. Designs name a
// key (DilMetni.metin), code asks for one; a table with a fault stops the build with its line.

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "names/Catalogue.h"

namespace esma::names {

using Strings = std::map<std::string, std::array<std::string, kTongues>, std::less<>>;

struct StringsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The rows of a table in the format of names/Strings.tsv: a header "key" and the languages' ids
// (names/Languages.h), then a row a text; "\n" in a cell is a line break. Throws StringsError
// naming the line of the first fault: a missing or empty cell, a key twice, a key of other
// characters than letters, digits, '.', '-' and '_', Latin letters in a right-to-left text.
Strings parseStrings(std::string_view tsv, const std::string& file = "names/Strings.tsv");

// The table built into the app.
const Strings& strings();

// The text under `key` in that language; none for a key the table lacks.
const std::string* text(std::string_view key, Tongue tongue);
// The same for code, which names its keys itself: a key the table lacks shows as itself.
std::string says(std::string_view key, Tongue tongue);

}  // namespace esma::names
