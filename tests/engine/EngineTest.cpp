// The frame order, and what a screen load ends.

#include <gtest/gtest.h>

#include <limits>

#include "engine/Harness.h"
#include "host/ScreenHost.h"

namespace esma {
namespace {

// One log for every Order on every screen, since a component made from a screen's JSON is out of
// the test's reach. It outlives a single test, so SetUp clears it.
std::vector<std::string> events;

struct Order : Component {
    std::string next;
    void Start() override {
        events.push_back("start " + host().activeScreen());
        host().start(every());
    }
    void Update() override { events.push_back("update"); }
    // The name logged after loadScreen shows that the call only asks for the screen: the old one
    // stays active until the frame has run out.
    void go() {
        host().loadScreen(next);
        events.push_back("after load, still " + host().activeScreen());
    }
    // This never returns by itself. Only the end of its screen can stop it, which is what makes a
    // "routine" logged too often a sign that it lived on.
    Routine every() {
        for (;;) {
            co_await host().nextFrame();
            events.push_back("routine");
        }
    }
};

class Engine : public ::testing::Test {
protected:
    void SetUp() override {
        root_.screen("One", R"({"objects": [
            {"name": "O", "components": [{"type": "Order", "fields": {"next": "Two"}}]},
            {"name": "B", "interface": true, "position": [540, 960], "size": [100, 100], "button": {"binds": ["Order.go"]}}]})");
        root_.screen("Two", R"({"objects": [{"name": "O", "components": [{"type": "Order"}]}]})");
        h_ = std::make_unique<test::Harness>(test::Fixture{{root_.path()}, [](Registry& r) {
            r.add<Order>("Order").field("next", &Order::next).operation("go", &Order::go);
        }});
        events.clear();
    }
    // Declared before h_ and therefore destroyed after it, so the folder is still there while the
    // harness exists.
    test::FixtureRoot root_;
    std::unique_ptr<test::Harness> h_;
};

TEST_F(Engine, ButtonsThenUpdatesThenRoutinesAndTheLoadLast) {
    h_->open("One");
    h_->frames(1);
    h_->tap(540, 960);
    // Frame by frame: the first gives start, update, routine; the press gives update, routine; the
    // release runs the button's operation first, then update and routine, and starts Two last.
    EXPECT_EQ(events, (std::vector<std::string>{"start One", "update", "routine", "update", "routine",
                                                "after load, still One", "update", "routine", "start Two"}));
    EXPECT_EQ(h_->screen().name(), "Two");
    events.clear();
    h_->frames(1);
    // Had One's routine survived the load, "routine" would stand here twice, once for each
    // screen's Order.
    EXPECT_EQ(events, (std::vector<std::string>{"update", "routine"})) << "the first screen's routine has ended";
}

// The window rests while nothing moves, and wakes in time for the next routine that is due.
struct Waiter : Component {
    // Two waits in a row: a timed one, for which the engine can rest, and one for the very next
    // frame, for which it cannot.
    double seconds = 2;
    void Start() override { host().start(wait()); }
    Routine wait() {
        co_await host().wait(seconds);
        co_await host().nextFrame();
    }
};

TEST(EngineIdle, TheEngineRestsUntilTheNextRoutineIsDueAndNotWhileAnythingMoves) {
    test::FixtureRoot root;
    root.screen("Rest", R"({"objects": [{"name": "W", "components": [{"type": "Waiter"}]},
        {"name": "Fx", "position": [0, 0, 0], "particles": {"burst": 3, "life": 0.5}}]})");
    root.screen("Still", R"({"objects": [{"name": "A", "interface": true, "size": [10, 10], "image": {}}]})");
    test::Harness h(test::Fixture{{root.path()}, [](Registry& r) { r.add<Waiter>("Waiter"); }});
    h.open("Still");
    h.frames(1);
    EXPECT_EQ(h.engine().idleFor(), std::numeric_limits<double>::infinity()) << "only input can change it";
    h.open("Rest");
    h.frames(1);
    // The harness steps a sixtieth of a second at a time, so after one frame 2 - 1/60 s of the
    // wait are left, and after 60 frames 1 s.
    EXPECT_NEAR(h.engine().idleFor(), 2 - 1 / 60.0, 1e-6);
    h.frames(59);
    EXPECT_NEAR(h.engine().idleFor(), 1, 1e-6);
    h.engine().playParticles(h.find("Fx"));
    h.frames(1);
    EXPECT_EQ(h.engine().idleFor(), 0) << "particles live";
    // The particles live 0.5 s, which is 30 frames, so 40 outlast them. The routine's clock ran on
    // meanwhile: 1 + 59 + 1 + 40 = 101 frames.
    h.frames(40);
    EXPECT_NEAR(h.engine().idleFor(), 2 - 101 / 60.0, 1e-6) << "they have died";
    // 101 + 19 = 120 frames, exactly 2 s.
    h.frames(19);
    EXPECT_EQ(h.engine().idleFor(), 0) << "at 2 s the routine waits for the next frame";
    h.frames(1);
    EXPECT_EQ(h.engine().idleFor(), std::numeric_limits<double>::infinity()) << "and then it is done";
}

// The start's late work runs once two frames are drawn, the first on screen by then, and the
// engine does not rest while it waits: a still start screen would otherwise sleep past it.
TEST(EngineIdle, WorkLeftUntilTheFirstFrameIsShownRunsInTheThirdFrame) {
    test::FixtureRoot root;
    root.screen("Still", R"({"objects": [{"name": "A", "interface": true, "size": [10, 10], "image": {}}]})");
    test::Harness h(test::Fixture{{root.path()}, {}});
    h.open("Still");
    int ran = 0;
    long long at = 0;
    h.engine().whenShown([&] {
        ++ran;
        at = h.engine().frame();
    });
    h.frames(2);
    EXPECT_EQ(ran, 0) << "the first frame is not yet on screen";
    EXPECT_EQ(h.engine().idleFor(), 0) << "the engine stays awake for it";
    // Five frames, numbers 3 to 7: the work is due in the first of them, and the other four would
    // show it running again.
    h.frames(5);
    EXPECT_EQ(ran, 1) << "it runs once";
    EXPECT_EQ(at, 3);
    EXPECT_EQ(h.engine().idleFor(), std::numeric_limits<double>::infinity()) << "and then the screen rests";
}

}  // namespace
}  // namespace esma
