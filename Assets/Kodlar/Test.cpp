#include "Assets/Kodlar/Test.h"

namespace esma {

Test::Test() : TestCarki({3, 6, 9}) {}

}  // namespace esma
