#pragma once
// The easy test wheel: the slots tagged 3, 6 and 9 are hidden, one Name in three.

#include "Assets/Kodlar/TestCarki.h"

namespace esma {

class Test : public TestCarki {
public:
    Test();
};

}  // namespace esma
