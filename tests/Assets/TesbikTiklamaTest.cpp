// The tasbih's counter display: digits right-aligned in five boxes, the filler to their left.

#include "Assets/TesbikTiklama.h"

#include <gtest/gtest.h>

#include "engine/Harness.h"

namespace esma {
namespace {

std::string boxes(test::Harness& h) {
    std::string out;
    for (int i = 1; i <= 5; ++i) {
        std::string p = h.find("Hane" + std::to_string(i))->image->picture.name;
        out += p == "rakambos" ? "_" : p.substr(5);
    }
    return out;
}

TEST(TesbikTiklama, CountsAreDrawnRightAlignedAndWrapOnceAtAHundredThousand) {
    test::Harness h;
    h.open("Tesbih");
    auto& t = *h.engine().host().component<TesbikTiklama>(h.find("Tesbih"));
    const struct {
        int value;
        const char* shown;
        int stored;
    } cases[] = {{0, "____0", 0},       {-7, "____0", -7},    {5, "____5", 5},         {42, "___42", 42},
                 {100, "__100", 100},   {9999, "_9999", 9999}, {10000, "10000", 10000}, {99999, "99999", 99999},
                 {100000, "____0", 0},  {100042, "___42", 42}, {250000, "___42", 150000}};
    for (const auto& c : cases) {
        t.AddScoreAndDisplaylt(c.value);
        EXPECT_EQ(boxes(h), c.shown) << c.value;
        EXPECT_EQ(t.scoreAmount, c.stored) << c.value;
    }
    EXPECT_EQ(TesbikTiklama::GetDigitsArrayFromScoreAmount(907), (std::vector<int>{9, 0, 7}));
    EXPECT_TRUE(TesbikTiklama::GetDigitsArrayFromScoreAmount(0).empty());
    EXPECT_TRUE(TesbikTiklama::GetDigitsArrayFromScoreAmount(-3).empty());
}

TEST(TesbikTiklama, TheHundredThousandthFreeTapIsDrawnAsZeroAndVibrates) {
    test::Harness h;
    h.open("Tesbih");
    auto& t = *h.engine().host().component<TesbikTiklama>(h.find("Tesbih"));
    t.scoreAmount2 = 99999;
    h.engine().trace().mark();
    Vec2 bead = h.centre(h.find("Tane"));
    h.tap(bead.x, bead.y);
    EXPECT_EQ(boxes(h), "____0");
    EXPECT_EQ(h.engine().trace().count("vibrate"), 1);
    EXPECT_EQ(t.scoreAmount2, 100000);
}

}  // namespace
}  // namespace esma
