#include "Assets/Kodlar/OrtaTest.h"

namespace esma {

OrtaTest::OrtaTest() : TestCarki({2, 3, 5, 6, 8, 9}) {}

}  // namespace esma
