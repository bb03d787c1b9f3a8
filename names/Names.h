#pragma once
// The ninety-nine Names, "1-Allah" to "99-Es-Sabur", and the rules that turn a Name into the
// names of its pictures and its sound. The two variants differ only in the letter case of
// Names 19 and 85; the board and the drum use one, the wheel and the tests the other.

#include <array>
#include <string>
#include <string_view>

namespace esma::names {

constexpr int kCount = 99;
using Table = std::array<std::string, kCount>;

const Table& board();  // "19-El-Fettah", "85-Zul-Celal-vel-ikram"
const Table& wheel();  // "19-El-fettah", "85-Zul-Celal-vel-Ikram"

// The index (0 to 98) of the first entry equal to text, letter case counting; -1 when none.
int indexOf(const Table& table, std::string_view text);

std::string wheelPicture(std::string_view name);  // "1-Allah_s": wheel, tests and drum
std::string boardPicture(std::string_view name);  // "1-Allah": the board and its slideshow
std::string sound(std::string_view name);         // "1-Allah_ses"

// The Name a wheel picture shows: its name less the last two characters (16-bit units).
std::string fromPicture(std::string_view picture);

// Text as 16-bit units, as the Names' texts are counted.
std::string dropLastUnits(std::string_view utf8, int units);

}  // namespace esma::names
