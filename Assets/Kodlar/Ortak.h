#pragma once
// What several components share and none owns: reading a typed number, and the speaker icon
// that every module and test screen shows as the sound flag says.

#include <string>

#include "host/ScreenHost.h"

namespace esma {

// A decimal integer with an optional sign and surrounding white space; false for anything else.
bool parseDecimal(const std::string& text, int& value);

// The speaker icon sync: the module and test screens show the speaker as the flag says.
void hoparlorEsitle(ScreenHost& host);

}  // namespace esma
