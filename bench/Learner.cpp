// A simulated learner, 5 new Names a day and one sitting a day at 10:00, under the review as it
// schedules now (FSRS: a first meeting, learning steps, the app's own queue) and under the SM-2
// review it replaced (a new Name asked before it was ever shown, misses repeated the same day
// until they come back good). Both meet the same learner: each Name's true memory follows the
// FSRS-6 model with its published parameters, started by the first answer as that model's first
// rating is; a recall happens with its true retrievability (nine in ten a minute after a Name
// was shown whole, none for a Name never seen), and a recalled Name is graded hard, good or easy
// 15 : 75 : 10. Since the truth is FSRS's own model, the figures favour FSRS; they show what
// the two reviews ask of a learner more than which model is right. Printed: reviews a day at
// the peak, Names the learner truly holds (recall of 0.9 or more) on day 42, and reviews to
// day 90, each the mean over the seeds.
//
//   build/release/bench/esma_learner [SEEDS]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "names/Names.h"
#include "progress/Queries.h"
#include "progress/Record.h"
#include "progress/Sm2.h"

namespace {

using namespace esma::progress;

constexpr int kDays = 90, kKnownOn = 42;
constexpr std::int64_t kAnswerSeconds = 10;  // a learner's time a Name
const std::int64_t kStart = startOf(20000) + 6 * 3600;  // 10:00 of the first day

// What the learner really holds of one Name, whatever the app thinks.
struct Truth {
    std::optional<fsrs::Memory> memory;
    std::int64_t seen = 0;
    bool shown = false;  // shown whole, not yet asked
};

class Learner {
public:
    explicit Learner(unsigned seed) : random_(seed) {}

    // An exposure at `now` that asks for the Name: the grade the learner gives.
    Grade asked(const std::string& name, std::int64_t now) {
        Truth& t = truth_[name];
        const double r = t.memory ? fsrs::retrievability(model_, days(t, now), t.memory->stability) : t.shown ? 0.9 : 0;
        const bool recalls = chance() < r;
        Grade g = Grade::Again;
        if (recalls) {
            const double roll = chance();
            g = roll < 0.15 ? Grade::Hard : roll < 0.90 ? Grade::Good : Grade::Easy;
        }
        learn(t, fsrsGrade(g), now);
        return g;
    }
    // The Name shown whole: seen, and held a little while.
    void shown(const std::string& name) { truth_[name].shown = true; }

    int holds(std::int64_t now) const {
        int n = 0;
        for (const auto& [name, t] : truth_) n += t.memory && fsrs::retrievability(model_, days(t, now), t.memory->stability) >= 0.9;
        return n;
    }

private:
    static double days(const Truth& t, std::int64_t now) { return double(now - t.seen) / 86400; }
    void learn(Truth& t, fsrs::Grade g, std::int64_t now) {
        t.memory = fsrs::next(model_, t.memory, t.memory ? std::floor(days(t, now)) : 0, g);
        t.seen = now;
    }
    double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }

    fsrs::Parameters model_;
    std::map<std::string, Truth> truth_;
    std::mt19937 random_;
};

struct Figures {
    int peak = 0;
    int known = 0;
    long total = 0;
};

// One sitting a day until the review has nothing left; `sitting` does one day's.
template <class Sitting>
Figures simulate(Learner& learner, Sitting&& sitting) {
    Figures f;
    for (int day = 0; day < kDays; ++day) {
        const int done = sitting(kStart + std::int64_t(day) * 86400);
        f.peak = std::max(f.peak, done);
        f.total += done;
        if (day == kKnownOn - 1) f.known = learner.holds(kStart + std::int64_t(day) * 86400 + 12 * 3600);
    }
    return f;
}

Figures underFsrs(unsigned seed) {
    Learner learner(seed);
    Progress p;
    return simulate(learner, [&](std::int64_t now) {
        int done = 0;
        for (std::vector<std::string> q; !(q = reviewQueue(p, now)).empty(); now += kAnswerSeconds, ++done) {
            auto r = p.names.find(q.front());
            if (r == p.names.end() || !r->second.metYet()) {
                learner.shown(q.front());
                meet(p, q.front(), now);
            } else {
                answer(p, q.front(), learner.asked(q.front(), now), now);
            }
        }
        return done;
    });
}

// The review before FSRS, as it was: SM-2's days, five new Names a day asked at once, and the
// day's misses and hard ones asked again until they come back good.
struct Sm2Card {
    sm2::State state;
    Day due = 0;
};

Figures underSm2(unsigned seed) {
    Learner learner(seed);
    std::map<std::string, Sm2Card> cards;
    return simulate(learner, [&](std::int64_t now) {
        const Day today = dayOf(now);
        std::vector<std::string> queue;
        for (const std::string& n : esma::names::board())
            if (cards.count(n) && cards[n].due <= today) queue.push_back(n);
        int fresh = 0;
        for (const std::string& n : esma::names::board())
            if (!cards.count(n) && fresh < kNewPerDay) queue.push_back(n), ++fresh;
        int done = 0;
        while (!queue.empty()) {
            const std::string name = queue.front();
            queue.erase(queue.begin());
            const bool met = cards.count(name) > 0;
            Sm2Card& c = cards[name];
            const Grade g = learner.asked(name, now);
            // Before its day a success kept the schedule, and a miss restarted it once.
            const bool due = !met || c.due <= today;
            if (due || (!recalled(g) && c.state.repetitions > 0)) {
                c.state = sm2::repeat(c.state, quality(g));
                c.due = today + c.state.interval;
            }
            if (quality(g) < quality(Grade::Good)) queue.push_back(name);
            now += kAnswerSeconds;
            ++done;
        }
        return done;
    });
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    double peak[2] = {}, known[2] = {}, total[2] = {};
    for (int s = 0; s < seeds; ++s) {
        const Figures f[2] = {underSm2(unsigned(s) + 1), underFsrs(unsigned(s) + 1)};
        for (int i = 0; i < 2; ++i) {
            peak[i] += f[i].peak;
            known[i] += f[i].known;
            total[i] += double(f[i].total);
        }
    }
    std::printf("%-6s %22s %24s %20s\n", "", "reviews a day, peak", "Names held on day 42", "reviews to day 90");
    const char* names[2] = {"SM-2", "FSRS"};
    for (int i = 0; i < 2; ++i)
        std::printf("%-6s %22.1f %24.1f %20.0f\n", names[i], peak[i] / seeds, known[i] / seeds, total[i] / seeds);
    std::printf("(mean of %d learners; a meeting counts as a review)\n", seeds);
    return 0;
}
