#pragma once
// The intro screen: after two seconds, the language page on a first launch, else the main
// menu of the stored language. When it has nowhere to go (no valid language stored), it
// turns its way-on button to face the user, so nobody is left on this screen for ever.

#include "host/ScreenHost.h"

namespace esma {

class GirisSahnesi : public Component {
public:
    void Start() override;
    Routine sahnebekletme();

    // Turned to face the user when the routing loads nothing; hidden edge-on in the design.
    Object* yolbutonu = nullptr;

private:
    bool route();
};

}  // namespace esma
