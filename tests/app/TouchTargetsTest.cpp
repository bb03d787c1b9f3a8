// Every button a finger has to hit is at least 144 design pixels (about 48 at 360 wide, a
// finger's width) in its smaller side, in every state of every screen in every language.
// The honeycombs' cells are the exception: 99 of them share one screen.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Harness.h"
#include "names/Languages.h"
#include "support/ScreenStates.h"

namespace esma {
namespace {

constexpr float kSmallest = 144;

TEST(TouchTargets, EveryButtonIsAFingerWide) {
    test::onEveryState([](test::Harness& h, const test::ScreenState&, const names::Language&) {
        h.screen().search([&](Object& o) {
            if (!o.interface || !o.button || o.button->operations.empty() || !o.activeInTree()) return false;
            if (std::fabs(h.engine().host().right(&o).x) < 0.5f) return false;
            if (o.tag == "Hucre" || o.tag == "Petek") return false;
            const float side = std::min(o.size.x, o.size.y);
            EXPECT_GE(side, kSmallest) << o.name << " is " << o.size.x << " × " << o.size.y;
            return false;
        });
    });
}

}  // namespace
}  // namespace esma
