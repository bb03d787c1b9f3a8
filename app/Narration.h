#pragma once
// What a screen reader is told the app's pictures and picture-only buttons are, in the
// interface's language: a Name's picture is its spelling (the Arabic for a reader of Arabic),
// a digit its digit, back, the speaker and the tasbih's bead their words in names/Strings.tsv.

#include <string>

#include "host/Registry.h"
#include "names/Languages.h"

namespace esma {

// The words for what an object shows, in that language; "" where it says nothing of its own.
std::string narrate(const Registry::Shown& shown, names::Tongue tongue);

// The registry's narration: in the language the store names, rows read its way.
Registry::Narration appNarration();

}  // namespace esma
