// Euler angles in and out: the runner compares world rotations as Euler degrees.

#include "host/Math.h"

#include <gtest/gtest.h>

namespace esma {
namespace {

TEST(Math, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {0, 0, 40}, {0, 0, 320}, {10.9089f, 0, 0}, {30, 45, 60}, {350, 10, 200}};
    for (Vec3 e : cases) {
        Vec3 back = Quat::euler(e).eulerDegrees();
        Quat a = Quat::euler(e), b = Quat::euler(back);
        // Compared as quaternions, since different Euler angles can stand for one rotation. The
        // absolute value is there because a quaternion and its negative do too.
        float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
        EXPECT_NEAR(d, 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
    }
    // A negative turn comes back as its positive equal: -40 + 360 = 320.
    Vec3 z = Quat::euler({0, 0, -40}).eulerDegrees();
    EXPECT_NEAR(z.z, 320, 1e-3);
}

TEST(Math, ATurnAboutZIsCounterClockwiseOnTheScreen) {
    Vec3 r = Quat::euler({0, 0, 90}).rotate({1, 0, 0});
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    // The difference is taken across the wrap at 360: 0.005, not 359.995.
    EXPECT_NEAR(angleDifference(359.995f, 0.0f), 0.005f, 1e-4);
}

}  // namespace
}  // namespace esma
