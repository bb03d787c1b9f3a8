#pragma once
// How a component makes itself known: its name, the fields a design may set and the
// operations a button may call, written beside the component in its own source file, and
// process-wide values by name. The one header a component includes besides ScreenHost.h.

#include "host/Registry.h"
