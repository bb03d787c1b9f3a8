#pragma once
// The start screen: shown for two seconds, then the intro screen.

#include "host/ScreenHost.h"

namespace esma {

class ilkcalistirmakodu : public Component {
public:
    void Start() override;
    Routine sahnebekletme();
};

}  // namespace esma
