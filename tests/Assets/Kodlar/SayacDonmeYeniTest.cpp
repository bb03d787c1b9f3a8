// The drum's drag and settle: one row's turn, 360/33 degrees, whatever the drag was.

#include "Assets/Kodlar/SayacDonmeYeni.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Kodlar/Process.h"
#include "engine/Harness.h"

namespace esma {
namespace {

// The angle between two orientations, in degrees.
double turnBetween(Quat a, Quat b) {
    double d = std::fabs(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w);
    return 2 * std::acos(std::min(1.0, d)) * 180 / 3.14159265358979;
}

TEST(SayacDonmeYeni, EveryDragAndSettleTurnsTheDrumOneRow) {
    const struct {
        int pixelsPerFrame, frames;
    } drags[] = {{10, 1}, {10, 2}, {5, 3}, {20, 1}, {10, 5}, {-10, 1}, {-10, 3}, {-25, 1}, {3, 4}};
    for (const auto& d : drags) {
        test::Harness h;
        h.open("Taslizemin");
        Object* drum = h.find("Tambur");
        Quat before = drum->worldRotation();
        h.press(540, 500);
        for (int i = 1; i <= d.frames; ++i) h.move(540, 500 + float(d.pixelsPerFrame * i));
        h.release();
        h.frames(9);
        EXPECT_NEAR(turnBetween(before, drum->worldRotation()), 360.0 / 33, 0.0002)
            << d.pixelsPerFrame << " px × " << d.frames;
        EXPECT_EQ(process().aktifsatir, d.pixelsPerFrame > 0 ? 2 : 33);
    }
}

// The drum screen reads the row in front from the process, not from its own picture.
TEST(SayacDonmeYeni, TheRowLivesLongerThanTheScreen) {
    test::Harness h;
    process().aktifsatir = 5;
    h.open("Taslizemin");
    Vec2 box = h.centre(h.find("1"));
    h.tap(box.x, box.y);
    EXPECT_EQ(h.find("Resim")->image->picture.name, "13-El-Bari_s");
}

}  // namespace
}  // namespace esma
