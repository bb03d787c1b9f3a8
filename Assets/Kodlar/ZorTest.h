#pragma once
// The hard test wheel: every slot is hidden until it reaches the front.

#include "Assets/Kodlar/TestCarki.h"

namespace esma {

class ZorTest : public TestCarki {
public:
    ZorTest();
};

}  // namespace esma
