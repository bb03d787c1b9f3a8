#pragma once
// The interface's languages as the app speaks of them: the one table is names/Languages.h.

#include "names/Languages.h"

namespace esma {

using names::Language;
using names::kLanguages;
using names::languageOf;

}  // namespace esma
