#pragma once
// The space key fires the transition animation of the object it sits on.

#include "host/ScreenHost.h"

namespace esma {

class Gecis : public Component {
public:
    void Start() override;
    void Update() override;

    Object* anim = nullptr;  // the object whose animator has the trigger "Gecis"
};

}  // namespace esma
