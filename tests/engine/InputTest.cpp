// Presses go where a user expects them: buttons click, drags are drags, the wheel under a
// box still turns, transparent corners and edge-on elements let presses through.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Harness.h"
#include "host/ScreenHost.h"

namespace esma {
namespace {

// Writes down the pointer events it is given, in order. The log is static because the engine makes
// the component from the design, so a test reads it by type and needs no instance.
struct PointerLog : Component {
    static inline std::vector<std::string> log;
    bool takesPointer() const override { return true; }
    void OnPress(const PointerEvent&) override { log.push_back("press"); }
    void OnHold(const PointerEvent&) override { log.push_back("hold"); }
    void OnDrag(const PointerEvent& e) override {
        // Measured from where the press began, not from the last frame, and cut to whole pixels: a
        // press at 540 moved to 545 and then 560 logs 5 and then 20.
        log.push_back("drag " + std::to_string(int(e.position.x - e.pressPosition.x)));
    }
    void OnEndDrag(const PointerEvent&) override { log.push_back("end"); }
    void OnRelease(const PointerEvent&) override { log.push_back("release"); }
};

struct Clicks : Component {
    static inline std::vector<std::string> log;
    // Every button in the design is bound to this one operation, so the name of the object last
    // selected is what tells them apart.
    void clicked() { log.push_back(host().name(host().lastSelected())); }
    // Logs the motion on the frame of the press even when it is zero, but on held frames only when
    // there is some, so a still pointer adds a single entry.
    void Update() override {
        if (host().pointerPressed()) log.push_back("mouseY " + std::to_string(host().mouseY()));
        if (host().pointerHeld() && host().mouseY() != 0) log.push_back("mouseY " + std::to_string(host().mouseY()));
    }
};

// Positions are centres, with y counted upwards, and of overlapping elements the later one lies in
// front: Corner over Behind, Cover over Under. The tests tap at points worked out from these
// numbers, so moving an element here means changing them too.
const char* kDesign = R"({
  "objects": [
    {"name": "Wheel", "size": [2, 2], "sprite": {"color": [1, 1, 1, 1]}, "components": [{"type": "PointerLog"}]},
    {"name": "Logic", "components": [{"type": "Clicks"}]},
    {"name": "Behind", "interface": true, "position": [200, 1600], "size": [200, 200], "image": {},
     "button": {"binds": ["Clicks.clicked"]}},
    {"name": "Corner", "interface": true, "position": [200, 1600], "size": [200, 200],
     "image": {"picture": "Notched", "alphaHitThreshold": 0.1}, "button": {"binds": ["Clicks.clicked"]}},
    {"name": "Box", "interface": true, "position": [540, 960], "size": [200, 200], "image": {},
     "button": {"binds": ["Clicks.clicked"]}},
    {"name": "Hint", "interface": true, "position": [540, 1300], "size": [600, 300], "image": {"catchesPresses": false}},
    {"name": "Under", "interface": true, "position": [540, 1300], "size": [200, 200], "image": {},
     "button": {"binds": ["Clicks.clicked"]}},
    {"name": "Cover", "interface": true, "position": [540, 1300], "size": [600, 300],
     "image": {"catchesPresses": false}},
    {"name": "Hidden", "interface": true, "position": [540, 400], "size": [300, 300], "rotation": [0, 90, 0],
     "image": {}, "button": {"binds": ["Clicks.clicked"]}},
    {"name": "Field", "interface": true, "position": [540, 1800], "size": [400, 100],
     "inputField": {"allowed": "0123456789-+ ", "characterLimit": 6}, "label": {}}
  ]})";

class Input : public ::testing::Test {
protected:
    void SetUp() override {
        root_.picture("Notched");
        root_.screen("InputFixture", kDesign);
        h_ = std::make_unique<test::Harness>(test::Fixture{{root_.path()}, [](Registry& r) {
            r.add<PointerLog>("PointerLog");
            r.add<Clicks>("Clicks").operation("clicked", &Clicks::clicked);
        }});
        h_->open("InputFixture");
        // The logs are static and outlive a harness. Emptying them after the open drops what an
        // earlier test or the opening itself left there.
        PointerLog::log.clear();
        Clicks::log.clear();
    }
    std::vector<std::string> clicks() const {
        std::vector<std::string> out;
        for (auto& c : Clicks::log)
            if (c.rfind("mouseY", 0) != 0) out.push_back(c);
        return out;
    }
    // Declared before the harness so that it is destroyed after it: the folder outlasts the engine
    // opened on it.
    test::FixtureRoot root_;
    std::unique_ptr<test::Harness> h_;
};

TEST_F(Input, ATapClicksTheButtonAndTheWorldObjectUnderItGetsThePressToo) {
    h_->tap(540, 960);
    EXPECT_EQ(clicks(), std::vector<std::string>{"Box"});
    EXPECT_EQ(PointerLog::log, (std::vector<std::string>{"press", "hold", "release"}));
    EXPECT_EQ(h_->engine().lastSelected(), h_->find("Box"));
}

TEST_F(Input, ADragThatStartsOnAButtonIsADragNotAClick) {
    h_->press(540, 960);
    h_->move(545, 960);
    h_->move(560, 960);
    h_->release();
    EXPECT_TRUE(clicks().empty());
    // The frame of the press gives press and hold, each move gives a hold before its drag, and end
    // comes before release.
    EXPECT_EQ(PointerLog::log, (std::vector<std::string>{"press", "hold", "hold", "drag 5", "hold", "drag 20", "end", "release"}));
}

TEST_F(Input, ASmallWobbleStillClicks) {
    h_->press(540, 960);
    // 8 across and 6 down is 10 pixels from the press, which still clicks; the 20 pixels of the
    // drag test do not.
    h_->move(548, 954);
    h_->release();
    EXPECT_EQ(clicks(), std::vector<std::string>{"Box"});
}

TEST_F(Input, AReleaseOffTheButtonDoesNotClick) {
    h_->press(540, 960);
    h_->move(540, 960);
    h_->release();  // still there: a click
    h_->press(540, 960);
    h_->frames();
    h_->move(900, 300);
    h_->release();
    // One click for two presses: the second release, at 900, 300, is outside the box, which spans
    // 440 to 640 across and 860 to 1060 up.
    EXPECT_EQ(clicks(), std::vector<std::string>{"Box"});
}

struct HitCase {
    const char* what;
    float x, y;
    std::vector<std::string> clicks;
};

TEST_F(Input, PressesReachWhatLiesBehindWhatCannotTakeThem) {
    // Corner spans 100 to 300 by 1500 to 1700, and the transparent quarter of its picture is 100
    // to 200 by 1600 to 1700. So 130, 1670 falls through to Behind and 270, 1530 stays with
    // Corner. An empty list means that no button is clicked.
    const HitCase cases[] = {
        {"transparent corner of a shaped button", 130, 1670, {"Behind"}},
        {"opaque part of a shaped button", 270, 1530, {"Corner"}},
        {"under a bubble that catches no presses", 540, 1300, {"Under"}},
        {"an edge-on button", 540, 400, {}},
    };
    for (const auto& c : cases) {
        Clicks::log.clear();
        h_->tap(c.x, c.y);
        EXPECT_EQ(clicks(), c.clicks) << c.what;
    }
}

TEST_F(Input, MouseYIsTheVerticalMotionInTenthsOfADesignPixel) {
    h_->press(100, 100);
    h_->move(100, 130);
    h_->move(100, 110);
    h_->release();
    // 30 pixels up gives 3 and 20 down gives -2, each counted from the frame before. The zero is
    // the frame of the press.
    EXPECT_EQ(Clicks::log, (std::vector<std::string>{"mouseY 0.000000", "mouseY 3.000000", "mouseY -2.000000"}));
}

TEST_F(Input, TypedTextGoesToTheTappedFieldAsItAllows) {
    Object* field = h_->find("Field");
    h_->type(" 12a3");
    EXPECT_EQ(field->inputField->text, " 123") << "the screen's first field, letters refused";
    h_->tap(540, 1800);
    h_->type("4567");
    // Four characters are there already, the space included, so of 4567 only the 4 and the 5 fit.
    EXPECT_EQ(field->inputField->text, " 12345") << "six characters at most";
    h_->type("", 2);
    EXPECT_EQ(field->inputField->text, " 123");
}

// What the page is told of a screen's fields, for text boxes over them: where each one is from
// the top left, whether a number pad fits it, where typing goes, what it holds.
TEST(InputFields, TheScreensFieldsAreToldWithWhereTheyAreAndWhatTheyTake) {
    test::FixtureRoot root;
    root.screen("Fields", R"({"objects": [
      {"name": "Count", "interface": true, "position": [540, 1800], "size": [400, 100],
       "inputField": {"allowed": "0123456789-+ ", "characterLimit": 6}, "label": {}},
      {"name": "Words", "interface": true, "position": [300, 500], "size": [500, 120], "inputField": {}, "label": {}},
      {"name": "Away", "interface": true, "position": [540, 1000], "size": [300, 100], "rotation": [0, 90, 0],
       "inputField": {"allowed": "0123456789"}, "label": {}},
      {"name": "Off", "interface": true, "active": false, "position": [540, 1200], "size": [300, 100],
       "inputField": {}, "label": {}}
    ]})");
    test::Harness h(test::Fixture{{root.path()}, {}});
    h.open("Fields");
    std::vector<FieldOnScreen> fields = h.engine().fieldsOnScreen();
    ASSERT_EQ(fields.size(), 2u) << "one turned edge-on and one inactive are not shown";
    for (FieldOnScreen& f : fields)
        for (float* v : {&f.left, &f.top, &f.width, &f.height}) *v = std::round(*v * 100) / 100;  // through the world and back
    // Left is 540 - 400 / 2 = 340. Top is counted down from a height of 1920: 1920 - (1800 + 100 /
    // 2) = 70. This field has the focus before anything is tapped.
    EXPECT_EQ(fields[0], (FieldOnScreen{340, 70, 400, 100, true, true, 6, ""}));
    EXPECT_EQ(fields[1], (FieldOnScreen{50, 1360, 500, 120, false, false, 0, ""}));

    h.type("12a");
    h.tap(300, 500);
    h.type("salam");
    fields = h.engine().fieldsOnScreen();
    EXPECT_EQ(fields[0].text, "12");
    EXPECT_FALSE(fields[0].focused);
    EXPECT_EQ(fields[1].text, "salam");
    EXPECT_TRUE(fields[1].focused) << "the one tapped last";

    h.find("Count")->active = false;
    // A field switched off is gone from the next list, with no reopening, and Words moves up to
    // index 0.
    fields = h.engine().fieldsOnScreen();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].text, "salam");
}

}  // namespace
}  // namespace esma
