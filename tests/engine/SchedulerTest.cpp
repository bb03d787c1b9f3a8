// Routines: the first step at once, waits resumed by the frame loop, nothing after the end.

#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace esma {
namespace {

// Drives a Scheduler with a hand-turned clock, so the frame in which a routine resumes is exact
// and no test has to sleep. A test calls a coroutine, which runs up to its first co_await, and
// hands the Routine to adopt; Frames::run then moves the clock on and calls resumeDue. What the
// routines noted on the way is compared at the end. They read the clock by reference, so it must
// outlive their last step.
struct Clock {
    double now = 0;
    long long frame = 0;
    Wait after(double seconds) const { return Wait{{now + seconds, frame + 1}}; }
    Wait nextFrame() const { return Wait{{0, frame + 1}}; }
};

struct Frames {
    Scheduler scheduler;
    Clock clock;
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            ++clock.frame;
            // Worked out from the frame count, not summed, so rounding errors do not build up:
            // frame 3 is 3 / 10.0 = 0.3 s.
            clock.now = clock.frame / 10.0;  // ten frames a second
            scheduler.resumeDue(clock.now, clock.frame);
        }
    }
};

Routine ticker(const Clock& clock, std::vector<std::string>& log, std::string name, double every, int times) {
    for (int i = 0; i < times; ++i) {
        log.push_back(name + std::to_string(i) + "@" + std::to_string(clock.frame));
        co_await clock.after(every);
    }
    log.push_back(name + " done@" + std::to_string(clock.frame));
}

TEST(Scheduler, TheFirstStepRunsAtOnce) {
    Frames f;
    std::vector<std::string> log;
    Routine r = ticker(f.clock, log, "a", 1.0, 1);
    EXPECT_EQ(log, std::vector<std::string>{"a0@0"});
    f.scheduler.adopt(std::move(r));
    EXPECT_EQ(f.scheduler.waiting(), 1u);
}

TEST(Scheduler, RoutinesInterleaveByTheirOwnWaits) {
    Frames f;
    std::vector<std::string> log;
    f.scheduler.adopt(ticker(f.clock, log, "slow", 0.3, 2));
    f.scheduler.adopt(ticker(f.clock, log, "fast", 0.1, 3));
    f.run(10);
    // Slow waits 0.3 s twice, so it wakes in frames 3 and 6. Both are due in frame 3, where slow,
    // adopted first, logs first.
    EXPECT_EQ(log, (std::vector<std::string>{"slow0@0", "fast0@0", "fast1@1", "fast2@2", "slow1@3", "fast done@3",
                                             "slow done@6"}));
    EXPECT_EQ(f.scheduler.waiting(), 0u);
}

TEST(Scheduler, AWaitOfOneFrameResumesInTheNextFrame) {
    Frames f;
    std::vector<int> at;
    auto steps = [](const Clock& c, std::vector<int>& at) -> Routine {
        for (int i = 0; i < 3; ++i) {
            at.push_back(int(c.frame));
            co_await c.nextFrame();
        }
    };
    f.scheduler.adopt(steps(f.clock, at));
    f.run(5);
    EXPECT_EQ(at, (std::vector<int>{0, 1, 2}));
}

TEST(Scheduler, ARoutineEndedWithItsScreenIsNeverResumed) {
    // Outside the inner block because Guard writes the flag while f is being destroyed. Five
    // frames reach 0.5 s, short of the 1.0 s wait.
    std::vector<std::string> log;
    bool destroyed = false;
    struct Guard {
        bool& flag;
        ~Guard() { flag = true; }
    };
    auto waiter = [](const Clock& c, std::vector<std::string>& log, bool& destroyed) -> Routine {
        Guard g{destroyed};
        co_await c.after(1.0);
        log.push_back("resumed");
    };
    {
        Frames f;
        f.scheduler.adopt(waiter(f.clock, log, destroyed));
        f.run(5);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace esma
