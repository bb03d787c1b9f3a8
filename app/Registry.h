#pragma once
// The app's components by name, with their designer fields, bindable operations and
// process-wide values: the one place where the engine meets the app.

#include "host/Registry.h"

namespace esma {

void registerApp(Registry& registry);

}  // namespace esma
