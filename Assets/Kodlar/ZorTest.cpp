#include "Assets/Kodlar/ZorTest.h"

#include "host/ComponentEntry.h"

namespace esma {

ZorTest::ZorTest() : TestCarki({1, 2, 3, 4, 5, 6, 7, 8, 9}) {}

// What a design may set on it.
namespace {
ComponentEntry<ZorTest> kEntry("ZorTest", describeTestWheel<ZorTest>);
}  // namespace

}  // namespace esma
