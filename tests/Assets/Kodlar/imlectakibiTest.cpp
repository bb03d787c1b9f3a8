// The pointer trail's easing at the edges of the frame time, on the wheel screen.

#include "Assets/Kodlar/imlectakibi.h"

#include <gtest/gtest.h>

#include "engine/Harness.h"

namespace esma {
namespace {

struct Trail : ::testing::Test {
    test::Harness h;
    Object* trail = nullptr;
    Vec3 target;
    void SetUp() override {
        h.store().setInt("Lang", 1);
        h.store().setInt("Simit", 1);
        h.open("Simit");
        h.frames();
        trail = h.find("Iz");
        target = h.screen().screenToWorld({900, 1500, 5});
    }
    float left() { return length(target - trail->worldPosition()); }
};

TEST_F(Trail, AFrameTimeOfZeroLeavesItWhereItIs) {
    Vec3 before = trail->worldPosition();
    h.press(900, 1500);  // the press frame itself runs at 1/60 s
    Vec3 after = trail->worldPosition();
    h.frameTime(0);
    h.frames(10);
    EXPECT_NE(length(after - before), 0.0f);
    EXPECT_NEAR(length(trail->worldPosition() - after), 0.0f, 1e-5f) << "only the rounding of world to local";
}

TEST_F(Trail, OneLongFrameLeavesLessThanOnePercentOfTheWay) {
    h.press(900, 1500);
    float start = left();
    h.frameTime(5.0 / 8);  // speed x frame time = 5
    h.frames();
    EXPECT_LT(left(), 0.01f * start);
    EXPECT_GT(left(), 0.0f);
    h.frameTime(10);  // far past 1: the step is clamped, it lands on the finger
    h.frames();
    EXPECT_NEAR(left(), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace esma
