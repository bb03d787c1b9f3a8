#include "Assets/Kodlar/Test.h"

#include "host/ComponentEntry.h"

namespace esma {

Test::Test() : TestCarki({3, 6, 9}) {}

// What a design may set on it.
namespace {
ComponentEntry<Test> kEntry("Test", describeTestWheel<Test>);
}  // namespace

}  // namespace esma
