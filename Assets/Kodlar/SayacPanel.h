#pragma once
// Marks the drum's panel; it has no behaviour of its own.

#include "host/ScreenHost.h"

namespace esma {

class SayacPanel : public Component {};

}  // namespace esma
