// The hints' rules on a screen that is not one of the six hint screens.

#include "Assets/BalonRengi.h"

#include <gtest/gtest.h>

#include "engine/Harness.h"

namespace esma {
namespace {

const char* kScreen = R"({"objects": [
  {"name": "Balon", "tag": "TR", "interface": true, "position": [540, 1500], "size": [400, 120],
   "rotation": [0, 90, 0], "image": {"color": [1, 1, 1, 1], "catchesPresses": false}},
  {"name": "Ikiparmak", "interface": true, "position": [540, 300], "size": [400, 120],
   "rotation": [0, 90, 0], "image": {"color": [1, 1, 1, 1], "catchesPresses": false}},
  {"name": "Ipuclari", "components": [{"type": "BalonRengi", "fields": {"ikiparmakTR": "Ikiparmak"}}]}
]})";

// Facing the viewer, not turned edge-on about the vertical axis.
bool shown(test::Harness& h, const char* name) { return h.find(name)->right().x > 0.999f; }

TEST(BalonRengi, OnAnotherScreenFingersShowAndPressesHideButNothingIsWrittenOrHinted) {
    test::FixtureRoot root;
    root.screen("Deneme", kScreen);
    test::Harness h({root.path()});
    h.store().setInt("Lang", 1);
    h.open("Deneme");
    h.frames();
    EXPECT_FALSE(shown(h, "Balon")) << "no first start off the six screens";
    EXPECT_EQ(h.store().getInt("Deneme"), 0);

    h.touches(2);
    EXPECT_TRUE(shown(h, "Balon"));
    h.touches(0);
    EXPECT_TRUE(shown(h, "Balon")) << "the bubbles stay after the fingers lift";
    h.tap(540, 900);
    EXPECT_FALSE(shown(h, "Balon"));
    EXPECT_FALSE(shown(h, "Ikiparmak")) << "no two-finger hint off the six screens";
    for (const char* key : {"ilkpetek", "ilksimit", "ilksayac", "ilkayarlar", "ilktesbih", "ilktesbihsecme"})
        EXPECT_EQ(h.store().getInt(key), 0) << key;
}

// A desktop without a touch screen is told to hold the right button, in its language; a touch
// screen keeps the designed hint.
TEST(BalonRengi, WithoutATouchScreenTheHintSpeaksOfTheMouse) {
    struct Case {
        int lang;
        bool touch;
        const char* picture;
    } cases[] = {{1, false, "sagtus_tr"}, {2, false, "sagtus_en"}, {3, false, "sagtus_ar"}, {4, false, "sagtus_de"},
                 {1, true, "ikiparmak_tr"}};
    for (const Case& c : cases) {
        test::Harness h;
        h.wiring().platform().touchScreen = c.touch;
        h.store().setInt("Lang", c.lang);
        h.open("Petek");
        h.frames();
        const char* hints[] = {"IkiparmakTR", "IkiparmakEN", "IkiparmakAR", "IkiparmakAL"};
        EXPECT_EQ(h.engine().host().picture(h.find(hints[c.lang - 1])).name, c.picture) << c.lang << " " << c.touch;
    }
}

// A browser knows of a touch screen only at its first touch: from then on the hints are the
// touch ones, the two-finger picture and the words that speak of no keyboard.
TEST(BalonRengi, AFirstTouchTurnsTheHintsToTouchOnes) {
    test::Harness h;
    h.wiring().platform().touchScreen = false;
    h.store().setInt("Lang", 2);
    h.store().setInt("Tesbih", 0);
    h.open("Tesbih");
    h.frames();
    ScreenHost& host = h.engine().host();
    EXPECT_EQ(host.picture(h.find("IkiparmakEN")).name, "sagtus_en");
    const std::string bubble = host.text(h.find("BalonEN1/Metin"));
    EXPECT_NE(bubble.find("space bar"), std::string::npos) << bubble;
    h.wiring().platform().touchScreen = true;  // as the window does at a finger's first touch
    h.frames();
    EXPECT_EQ(host.picture(h.find("IkiparmakEN")).name, "ikiparmak_en");
    EXPECT_EQ(host.text(h.find("BalonEN1/Metin")), "Tap the bead: every tap counts one.");
    h.screen().search([&](Object& o) {
        if (o.activeInTree() && host.hasLabel(&o)) {
            EXPECT_EQ(host.text(&o).find("space bar"), std::string::npos) << host.text(&o);
        }
        return false;
    });
}

}  // namespace
}  // namespace esma
