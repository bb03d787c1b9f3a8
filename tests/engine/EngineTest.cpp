// The frame order, and what a screen load ends.

#include <gtest/gtest.h>

#include "engine/Harness.h"
#include "host/ScreenHost.h"

namespace esma {
namespace {

std::vector<std::string> events;

struct Order : Component {
    std::string next;
    void Start() override {
        events.push_back("start " + host().activeScreen());
        host().start(every());
    }
    void Update() override { events.push_back("update"); }
    void go() {
        host().loadScreen(next);
        events.push_back("after load, still " + host().activeScreen());
    }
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
    test::FixtureRoot root_;
    std::unique_ptr<test::Harness> h_;
};

TEST_F(Engine, ButtonsThenUpdatesThenRoutinesAndTheLoadLast) {
    h_->open("One");
    h_->frames(1);
    h_->tap(540, 960);
    EXPECT_EQ(events, (std::vector<std::string>{"start One", "update", "routine", "update", "routine",
                                                "after load, still One", "update", "routine", "start Two"}));
    EXPECT_EQ(h_->screen().name(), "Two");
    events.clear();
    h_->frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"update", "routine"})) << "the first screen's routine has ended";
}

}  // namespace
}  // namespace esma
