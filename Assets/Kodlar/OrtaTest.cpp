#include "Assets/Kodlar/OrtaTest.h"

#include "host/ComponentEntry.h"

namespace esma {

OrtaTest::OrtaTest() : TestCarki({2, 3, 5, 6, 8, 9}) {}

// What a design may set on it.
namespace {
ComponentEntry<OrtaTest> kEntry("OrtaTest", describeTestWheel<OrtaTest>);
}  // namespace

}  // namespace esma
