#pragma once
// A round or shaped button: a press on its almost transparent pixels reaches what lies behind.

#include "host/ScreenHost.h"

namespace esma {

class butonsinir : public Component {
public:
    void Start() override;
};

}  // namespace esma
