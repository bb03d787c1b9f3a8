#pragma once
// What several components share and none owns: reading a typed number, filling a label's
// words, showing and hiding an element, saying in how many days or how long a wait is, and the
// speaker icon that every module and test screen shows as the sound flag says.

#include <cstdint>
#include <string>
#include <vector>

#include "host/ScreenHost.h"
#include "names/Catalogue.h"
#include "progress/Fsrs.h"

namespace esma {

// A decimal integer with an optional sign and surrounding white space; false for anything else.
bool parseDecimal(const std::string& text, int& value);

// A text with "{0}", "{1}", … filled in: a label's words in the user's language, given by the
// design, around the numbers a screen counts.
std::string doldur(std::string format, const std::vector<std::string>& values);

// Shown standing, or hidden turned edge-on, as the screens hide what they show only at times.
void goster(ScreenHost& host, Object* o, bool shown);

// In so many days from today, in words: "today", "tomorrow", "in 3 days".
std::string gunSonra(names::Tongue tongue, std::int64_t days);

// How long the scheduler would have a Name wait, as short as a button's second line holds:
// "1 min", "10 min", "3 h", "4 d", "3 wk", "5 mo", "2 y". Past two weeks a day more or less
// is noise to a learner, so the unit grows and the number is rounded.
std::string bekleme(names::Tongue tongue, const progress::fsrs::Outcome& outcome);

// The speaker icon sync: the module and test screens show the speaker as the flag says.
void hoparlorEsitle(ScreenHost& host);

}  // namespace esma
