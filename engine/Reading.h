#pragma once
// What a screen reader is told of a screen: the buttons and texts a user sees, each with its
// words, in the order they are read (top to bottom, each row from the left, or from the right
// in a language that reads so). The page around the browser build mirrors it as real buttons
// and headings; a button of it is pressed by a tap on the point it gives.

#include <string>
#include <vector>

#include "host/Math.h"

namespace esma {

struct ReadItem {
    enum class Kind { Heading, Text, Button };
    Kind kind = Kind::Text;
    std::string words;
    std::string language;  // the words' own language (its id, "ar") where it is not the interface's
    float left = 0, top = 0, width = 0, height = 0;  // design pixels from the top left, as a page lays out
    float tapX = 0, tapY = 0;  // where a tap presses it: design pixels, y up

    bool operator==(const ReadItem&) const = default;
};

}  // namespace esma
