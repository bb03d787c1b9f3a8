// The switches' finer points, on the settings screen and on small fixtures.

#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/SwitchHandler.h"

#include <gtest/gtest.h>

#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/SwitchHandlerEfekt.h"
#include "engine/Harness.h"

namespace esma {
namespace {

// Helpers that look things up by object name on the screen the test has opened. The harness is
// passed in, since each test builds its own, and the fixture test builds one for every case.
class Switches : public ::testing::Test {
protected:
    void SetUp() override {
    }
    void TearDown() override { SetUp(); }
    void tap(test::Harness& h, const char* name) {
        Vec2 c = h.centre(h.find(name));
        h.tap(c.x, c.y);
    }
    SwitchHandler& handler(test::Harness& h) { return *h.engine().host().component<SwitchHandler>(h.find("Anahtarlar")); }
    float knobX(test::Harness& h, const char* path) { return h.find(path)->localPosition.x; }
    Color card(test::Harness& h, const char* name) { return h.find(name)->image->color; }
};

TEST_F(Switches, AToggleDuringTheSlideMirrorsWhereTheKnobIsThen) {
    test::Harness h;
    h.open("Ayarlar");
    tap(h, "SesAnahtari");
    h.frames(2);
    float mid = knobX(h, "SesAnahtari/Dugme");
    // The slide must still be under way here; from either end, at -55 or 55, the second click
    // would be a plain toggle and prove nothing about mirroring.
    ASSERT_GT(mid, -55);
    ASSERT_LT(mid, 55);
    Vec2 c = h.centre(h.find("SesAnahtari"));
    h.press(c.x, c.y);
    // Read between press and release, because mid was taken before the press. The click then aims
    // the knob at the negated value: from -20 it goes to 20, with state 1 and the sound on.
    float at = knobX(h, "SesAnahtari/Dugme");  // where the knob is when the click lands
    h.release();
    h.frames(20);
    EXPECT_NEAR(knobX(h, "SesAnahtari/Dugme"), -at, 0.6f) << "the new target is the negated position at the press";
    EXPECT_EQ(handler(h).switchState, at < 0 ? 1 : -1);
    EXPECT_EQ(process().ses, at < 0);
}

TEST_F(Switches, ColoursShowTheStateAtOnce) {
    test::Harness h;
    h.open("Ayarlar");
    SwitchHandler& s = handler(h);
    tap(h, "SlaytAnahtari");
    EXPECT_EQ(card(h, "Kart"), s.offcolor);
    EXPECT_NEAR(knobX(h, "SlaytAnahtari/Dugme"), 55, 20) << "the knob has only begun to move";
    // The slide has to finish first, or the next tap would mirror a position in mid-slide.
    h.frames(20);
    tap(h, "SlaytAnahtari");
    EXPECT_EQ(card(h, "Kart"), s.oncolor);
    tap(h, "DokunmaAnahtari");
    EXPECT_EQ(card(h, "KartEfekt"), s.offcolor);
    EXPECT_EQ(card(h, "Kart"), s.oncolor) << "the other card keeps its colour";
}

// Both flags off elsewhere: the re-sync flips both knobs; the shared card ends with the
// effect knob's colour.
TEST_F(Switches, TheStartResyncFlipsKnobsWhoseFlagIsOff) {
    // The card is on only where both flags are: with the sound off and the effect on it still ends
    // off, though the effect knob stands at 55.
    const struct {
        bool ses, efekt;
        float soundKnob, effectKnob;
        bool cardOn;
    } cases[] = {{true, true, 55, 55, true}, {false, true, -55, 55, false}, {true, false, 55, -55, false}, {false, false, -55, -55, false}};
    for (const auto& c : cases) {
        test::Harness h;
        // The flags are set before the screen opens, since its start is what compares the knobs
        // with them.
        process().ses = c.ses;
        process().slaytEfekti = c.efekt;
        h.open("Ayarlar");
        h.frames(20);
        EXPECT_NEAR(knobX(h, "SesAnahtari/Dugme"), c.soundKnob, 0.01f);
        EXPECT_NEAR(knobX(h, "SlaytAnahtari/Dugme"), c.effectKnob, 0.01f);
        EXPECT_EQ(card(h, "Kart") == handler(h).oncolor, c.cardOn) << c.ses << c.efekt;
        EXPECT_EQ(process().ses, c.ses) << "the re-sync leaves the flags alone";
        EXPECT_EQ(process().slaytEfekti, c.efekt);
    }
}

// The least a switch needs: a knob, a background and the handler that refers to both. Bare calls
// SesAyari directly and stands clear of the knob, so a tap reaches one button only.
const char* kFixture = R"({"objects": [
    {"name": "Bg", "interface": true, "position": [540, 960], "size": [400, 200], "image": {}},
    {"name": "Knob", "interface": true, "position": [540, 960], "size": [100, 100], "image": {}, "button": {"binds": ["SwitchHandler.OnSwitchButtonClicked"]}},
    {"name": "Bare", "interface": true, "position": [540, 600], "size": [100, 100], "image": {}, "button": {"binds": ["SwitchHandler.SesAyari"]}},
    {"name": "S", "components": [{"type": "SwitchHandler", "fields": {"backgroundimage": "Bg", "switchBtn": "Knob"}}]}]})";

TEST_F(Switches, AKnobAtTheMiddleTogglesToOn) {
    test::FixtureRoot root;
    root.screen("Middle", kFixture);
    test::Harness h({root.path()});
    h.open("Middle");
    process().ses = false;
    // Negating 0 gives 0, so the knob has no side to go to and the state is neither 1 nor -1; the
    // flag and the colour must still settle on one answer, which is on.
    h.find("Knob")->localPosition.x = 0;
    tap(h, "Knob");
    auto& s = *h.engine().host().component<SwitchHandler>(h.find("S"));
    EXPECT_EQ(s.switchState, 0);
    EXPECT_TRUE(process().ses);
    EXPECT_EQ(h.find("Bg")->image->color, s.oncolor);
}

TEST_F(Switches, MissingPiecesChangeNothing) {
    test::FixtureRoot root;
    root.screen("Middle", kFixture);
    test::Harness h({root.path()});
    h.open("Middle");
    tap(h, "Bare");  // SesAyari without a speaker button
    EXPECT_TRUE(process().ses);
    hoparlorEsitle(h.engine().host());  // no object tagged "sesbutonu": nothing to do
    // The flag belongs to the process, so it outlasts the handler.
    h.find("S")->components.clear();
    EXPECT_TRUE(process().ses);
}

}  // namespace
}  // namespace esma
