#include "Assets/Kodlar/ZorTest.h"

namespace esma {

ZorTest::ZorTest() : TestCarki({1, 2, 3, 4, 5, 6, 7, 8, 9}) {}

}  // namespace esma
