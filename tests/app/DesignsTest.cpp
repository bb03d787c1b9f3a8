// The app's screen designs, all of them, load with its registry and its pictures.

#include <gtest/gtest.h>

#include "engine/Harness.h"

namespace esma {
namespace {

TEST(Designs, EveryDesignOfTheAppLoads) {
    test::Harness h;
    auto names = h.resources().screenNames();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(h.open(name));
        EXPECT_EQ(h.screen().name(), name);
    }
}

}  // namespace
}  // namespace esma
