// The keyboard on the desktop: an arrow is one drag's step on the wheels and the drum, a page
// on the strips; Tab walks a focus outline over the buttons and Enter presses the one outlined.

#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/Swipexdeneme.h"
#include "engine/Harness.h"

namespace esma {
namespace {

// What a turn leaves on the screen, taken as one value so that a keyed run and a dragged one can
// be compared.
struct Seen {
    Quat rotation;
    std::vector<std::string> slots;  // the pictures of the slots tagged 1 to 9
    int row = 0;
};

Seen seen(test::Harness& h, Object* turned) {
    Seen s{turned->worldRotation(), {}, process().aktifsatir};
    for (int t = 1; t <= 9; ++t) {
        Object* o = h.screen().findTagged(std::to_string(t));
        // An image is preferred to a sprite, and an empty name holds the place of a slot with
        // neither, so the lists of both runs stay in step by tag.
        s.slots.push_back(o && o->image ? o->image->picture.name : o && o->sprite ? o->sprite->picture.name : "");
    }
    return s;
}

// The angle between two rotations in degrees, from 0 to 180. A quaternion and its negative are the
// same rotation, hence the absolute value; min keeps rounding from handing acos more than 1, which
// would give NaN. A dot product of 0.7071 gives 2 * 45 = 90.
double turnBetween(Quat a, Quat b) {
    double d = std::fabs(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w);
    return 2 * std::acos(std::min(1.0, d)) * 180 / 3.14159265358979;
}

// Called before the screen is opened, and once for each harness, as each has a store of its own.
void seenFirstVisits(test::Harness& h) {
    h.store().setInt("Lang", 1);
    for (const char* k : {"Simit", "ilksimit", "Taslizemin", "ilksayac", "Petek", "ilkpetek"}) h.store().setInt(k, 1);
}

// Opened as a learner finds it; a recall test's round is begun over all 99.
void openReady(test::Harness& h, const char* screen) {
    h.open(screen);
    h.frames(2);
    // A screen without this button skips the tap and is ready as it opened.
    if (Object* all = h.find("Aralik/Aralik5")) {
        Vec2 c = h.centre(all);
        h.tap(c.x, c.y);
        h.frames(2);
    }
}

// Each arrow against the drag it stands for, twice in a row, on every screen that turns.
TEST(Keyboard, AnArrowIsTheDragItStandsFor) {
    const struct {
        const char* screen;
        const char* component;
        Vec2 from;
    } screens[] = {{"Simit", "Yenirotatekodumuz", {800, 700}}, {"KolayTest", "Test", {800, 700}},
                   {"OrtaTest", "OrtaTest", {800, 700}},       {"ZorTest", "ZorTest", {800, 700}},
                   {"Taslizemin", "SayacDonmeYeni", {540, 500}}};
    for (const auto& s : screens)
        for (int dir : {1, -1}) {
            SCOPED_TRACE(std::string(s.screen) + (dir > 0 ? " up" : " down"));
            test::Harness keyed, dragged;
            seenFirstVisits(keyed);
            seenFirstVisits(dragged);
            openReady(keyed, s.screen);
            Object* k = keyed.screen().findWithComponent(s.component);
            ASSERT_NE(k, nullptr);
            Quat start = k->worldRotation();
            for (int i = 0; i < 2; ++i) {
                keyed.key(dir > 0 ? "Up" : "Down");
                keyed.frames(20);
            }
            Seen byKey = seen(keyed, k);
            if (dir > 0) {
                // Without this, two runs in which nothing moved would agree and pass.
                EXPECT_GT(turnBetween(start, byKey.rotation), 1) << "the up arrow turned it";
            }
            // process() is shared by both harnesses, and the keyed run may have moved the row. It
            // is put back to 1 so that the dragged run does not start from where the keys left
            // off.
            process().aktifsatir = 1;

            openReady(dragged, s.screen);
            Object* d = dragged.screen().findWithComponent(s.component);
            for (int i = 0; i < 2; ++i) {
                dragged.press(s.from.x, s.from.y);
                // Four moves of 5 pixels make a drag of 20 in the arrow's direction. The same 20
                // frames follow the release as follow the key, so both runs are compared at the
                // same point of the motion.
                for (int j = 1; j <= 4; ++j) dragged.move(s.from.x, s.from.y + dir * 5.0f * j);
                dragged.release();
                dragged.frames(20);
            }
            Seen byDrag = seen(dragged, d);
            EXPECT_LT(turnBetween(byKey.rotation, byDrag.rotation), 0.01);
            EXPECT_EQ(byKey.slots, byDrag.slots);
            EXPECT_EQ(byKey.row, byDrag.row);
        }
}

TEST(Keyboard, TheArrowsPageTheStripsOneAtATime) {
    test::Harness h;
    seenFirstVisits(h);
    h.open("Sayac");
    h.frames(2);
    auto& strip = *h.engine().host().component<Swipexdeneme>(h.find("Sayfalar"));
    // The last Left is pressed on page 1 and stays there: the strip does not wrap round.
    const struct {
        const char* key;
        int page;
    } steps[] = {{"Right", 2}, {"Right", 3}, {"Left", 2}, {"Left", 1}, {"Left", 1}};
    for (const auto& s : steps) {
        h.key(s.key);
        h.frames(40);
        EXPECT_EQ(strip.currentPage, s.page) << s.key;
        // Page 1 has the strip at x 0 and each later page moves it one world width to the left, so
        // page 3 is at minus two widths.
        EXPECT_NEAR(h.find("Sayfalar")->worldPosition().x, -(s.page - 1) * kWorldWidth, 1e-3);
    }
}

// The outline goes round the focused button; Enter presses it as a tap does; on the tasbih
// the space bar still counts, wherever the focus is.
TEST(Keyboard, TabFocusesAButtonAndEnterPressesIt) {
    test::Harness h;
    h.store().setInt("Lang", 1);
    for (const char* k : {"Tesbih", "ilktesbih"}) h.store().setInt(k, 1);
    h.open("Tesbih");
    h.frames(2);
    Object* namaz = h.find("Namaz");
    while (h.engine().keyFocus() != namaz) {
        h.key("Tab");
        ASSERT_NE(h.engine().keyFocus(), nullptr);
    }
    Object* ring = h.find(Engine::kFocusRingName);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->active);
    Vec2 c = h.centre(namaz);
    // The place is read from the ring's first child, not from the ring object itself.
    EXPECT_NEAR(ring->children()[0]->localPosition.x, c.x, 1) << "the outline sits round the button";
    h.key("Return");
    EXPECT_EQ(h.engine().lastSelected(), namaz);
    EXPECT_EQ(h.engine().host().picture(h.find("Tane")).name, "Subhanallah") << "the prayer tasbih began";
    // The focus is still on Namaz here, yet the space bar goes to the count.
    h.key("space");
    h.key("space");
    EXPECT_EQ(h.engine().host().picture(h.find("Hane5")).name, "rakam2") << "the space bar counted twice";
}

TEST(Keyboard, TabSkipsButtonsOffTheScreenAndWrapsAround) {
    test::Harness h;
    h.store().setInt("Lang", 1);
    for (const char* k : {"TesbihSecmeDeneme", "ilktesbihsecme"}) h.store().setInt(k, 1);
    h.open("TesbihSecmeDeneme");
    h.frames(2);
    std::vector<Object*> visited;
    for (int i = 0; i < 40; ++i) {
        h.key("Tab");
        Object* f = h.engine().keyFocus();
        ASSERT_NE(f, nullptr);
        // Back at the first button, so the walk has wrapped. The 40 only bounds a walk that does
        // not.
        if (!visited.empty() && f == visited.front()) break;
        visited.push_back(f);
    }
    EXPECT_EQ(visited.size(), 11u) << "nine Names of page 1, cancel and confirm";
    // The walk ended on visited[0] again, so one more Tab lands on visited[1], the second Name.
    h.key("Tab");
    h.key("Return");
    EXPECT_EQ(h.engine().lastSelected(), visited[1]);
    EXPECT_EQ(h.engine().host().picture(h.screen().findTagged("BosDaire")).name, "2-Er-Rahman")
        << "Enter picked the focused Name and did not confirm";
    EXPECT_EQ(h.engine().screen()->name(), "TesbihSecmeDeneme");
}

}  // namespace
}  // namespace esma
