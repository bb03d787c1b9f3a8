// The test wheels attach a sound player for every step that speaks, and none when sound is off.

#include "Assets/Kodlar/TestCarki.h"

#include <gtest/gtest.h>

#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/SwitchHandler.h"
#include "engine/Harness.h"

namespace esma {
namespace {

void stepUp(test::Harness& h) {
    h.press(800, 700);
    for (int i = 1; i <= 4; ++i) h.move(800, 700 + 50 * i);
    h.release();
}

// A round starts with its range: all 99, as the wheel always turned.
void allNames(test::Harness& h) {
    Vec2 c = h.centre(h.find("Aralik/Aralik5"));
    h.tap(c.x, c.y);
    h.frames(2);
}

TEST(TestCarki, EveryStepThatSpeaksAttachesItsOwnPlayer) {
    for (bool sound : {true, false}) {
        test::Harness h;
        process().ses = sound;
        h.open("KolayTest");
        allNames(h);
        Object* wheel = h.find("Cark");
        size_t before = wheel->soundPlayers.size();
        for (int i = 0; i < 5; ++i) stepUp(h);
        EXPECT_EQ(wheel->soundPlayers.size() - before, sound ? 5u : 0u) << "sound " << sound;
    }
}

// The sum only turns the wheel while it is positive: down below the start, the wheel stops.
TEST(TestCarki, AnUpwardDragThatComesBackDownStopsWhereTheSumFellToZero) {
    test::Harness h;
    h.open("ZorTest");
    allNames(h);
    Object* wheel = h.find("Cark");
    h.press(800, 700);
    h.move(800, 760);
    h.move(800, 800);
    float up = wheel->worldRotation().eulerDegrees().z;
    EXPECT_GT(up, 1);
    h.move(800, 600);  // the sum falls below zero: the wheel keeps its angle
    EXPECT_NEAR(wheel->worldRotation().eulerDegrees().z, up, 1e-3);
    h.move(800, 650);
    EXPECT_NEAR(wheel->worldRotation().eulerDegrees().z, up, 1e-3);
    h.release();
    EXPECT_NEAR(wheel->worldRotation().eulerDegrees().z, 0, 1e-3) << "back to rest, no step";
    auto* c = h.engine().host().component<TestCarki>(wheel);
    EXPECT_EQ(c->ilkbuton, 1);
}

}  // namespace
}  // namespace esma
