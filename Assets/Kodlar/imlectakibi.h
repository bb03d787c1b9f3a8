#pragma once
// A trail of sparkles that follows the finger while the screen is touched, when effects are on.

#include "host/ScreenHost.h"

namespace esma {

class imlectakibi : public Component {
public:
    void Start() override;
    void Update() override;

    Object* particle = nullptr;
    float speed = 8;
    float distanceFromCamera = 5;
};

}  // namespace esma
