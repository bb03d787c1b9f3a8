#pragma once
// The medium test wheel: the slots tagged 2, 3, 5, 6, 8 and 9 are hidden, two Names in three.

#include "Assets/Kodlar/TestCarki.h"

namespace esma {

class OrtaTest : public TestCarki {
public:
    OrtaTest();
};

}  // namespace esma
