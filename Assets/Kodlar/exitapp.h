#pragma once
// The Back key quits the app on a screen that has no menu buttons of its own.

#include "host/ScreenHost.h"

namespace esma {

class exitapp : public Component {
public:
    void Update() override;
};

}  // namespace esma
