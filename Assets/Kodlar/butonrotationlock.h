#pragma once
// Keeps an object upright, whatever the objects it hangs on do.

#include "host/ScreenHost.h"

namespace esma {

class butonrotationlock : public Component {
public:
    void Update() override;

    float lockPos = 0;
};

}  // namespace esma
