// The glide's smoothstep, frame by frame, on the introduction's page strip.

#include "Assets/Kodlar/Swipexdeneme.h"

#include <gtest/gtest.h>

#include "engine/Harness.h"

namespace esma {
namespace {

TEST(Swipexdeneme, AHalfSecondGlideAtTenthSecondFramesTakesSixSteps) {
    test::Harness h;
    h.store().setInt("Lang", 1);
    h.open("TurkceTanitimSahnesi");
    h.frames();
    Object* strip = h.find("Sayfalar");
    h.press(800, 900);
    h.move(500, 900);
    const float from = strip->worldPosition().x, to = -6.3969f;
    ASSERT_NEAR(from, -0.375f, 1e-4f);

    // The release frame runs the glide's first step; t reaches exactly 1 in the fifth, which
    // does not end it, so a sixth sets s = 1 once more.
    h.frameTime(0.1);
    h.release();
    std::vector<float> s{(strip->worldPosition().x - from) / (to - from)};
    for (int i = 0; i < 6; ++i) {
        strip->localPosition.x += 100;  // a nudge that only a glide still running puts right
        h.frames();
        s.push_back((strip->worldPosition().x - from) / (to - from));
    }
    const float expected[] = {0.104f, 0.352f, 0.648f, 0.896f, 1.0f, 1.0f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(s[i], expected[i], 1e-4f) << "step " << i + 1;
    EXPECT_GT(std::fabs(s[6] - 1.0f), 0.01f) << "the glide has ended: nothing set the position back";
    EXPECT_EQ(h.engine().host().component<Swipexdeneme>(strip)->currentPage, 2);
}

}  // namespace
}  // namespace esma
