#pragma once
// Runs the speaker icon sync on a screen whose own module component does not (yet) do it.

#include "host/ScreenHost.h"

namespace esma {

class SesSimgesi : public Component {
public:
    void Start() override;
};

}  // namespace esma
