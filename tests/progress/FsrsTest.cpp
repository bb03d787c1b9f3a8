// The review's memory model: what its curve and intervals mean, and which memories it refuses
// to read back. Its agreement with a peer's FSRS on hundreds of sequences is the oracle test's
// (tests/oracle).

#include "progress/Fsrs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace esma::progress {
namespace {

using fsrs::Memory;
using fsrs::Parameters;

TEST(Fsrs, TheStabilityIsTheDaysUntilRecallFallsToNinetyPercent) {
    const Parameters p;
    for (double s : {0.5, 3.0, 40.0, 900.0}) {
        EXPECT_NEAR(fsrs::retrievability(p, s, s), 0.9, 1e-12) << s;
        EXPECT_DOUBLE_EQ(fsrs::retrievability(p, 0, s), 1.0);
        EXPECT_LT(fsrs::retrievability(p, 2 * s, s), 0.9);
        EXPECT_EQ(fsrs::interval(p, s), std::max(1, int(std::round(s)))) << "at the default retention, as many days";
    }
}

TEST(Fsrs, AHigherRetentionBringsANameBackSooner) {
    Parameters strict, lenient;
    strict.retention = fsrs::kMostRetention;
    lenient.retention = fsrs::kLeastRetention;
    EXPECT_LT(fsrs::interval(strict, 30), 30);
    EXPECT_GT(fsrs::interval(lenient, 30), 30);
    EXPECT_EQ(fsrs::interval(strict, 0.001), 1) << "a day at the least";
    EXPECT_EQ(fsrs::interval(lenient, fsrs::kMostStability), fsrs::kLongestInterval) << "a hundred years at the most";
}

TEST(Fsrs, GradesMoveTheMemoryTheWayTheyMean) {
    const Parameters p;
    const Memory first = fsrs::next(p, std::nullopt, 0, fsrs::kGood);
    const Memory again = fsrs::next(p, first, 3, fsrs::kAgain), hard = fsrs::next(p, first, 3, fsrs::kHard),
                 good = fsrs::next(p, first, 3, fsrs::kGood), easy = fsrs::next(p, first, 3, fsrs::kEasy);
    EXPECT_LT(again.stability, first.stability) << "a lapse is forgetting";
    EXPECT_LT(hard.stability, good.stability);
    EXPECT_LT(good.stability, easy.stability);
    EXPECT_GT(again.difficulty, hard.difficulty);
    EXPECT_GT(hard.difficulty, good.difficulty);
    EXPECT_GT(good.difficulty, easy.difficulty);
    EXPECT_EQ(fsrs::next(p, first, 0, fsrs::kHard).stability, first.stability) << "a hard the same day keeps it";
    Memory m = first;
    for (int i = 0; i < 30; ++i) m = fsrs::next(p, m, 1, fsrs::kAgain);
    EXPECT_TRUE(fsrs::plausible(m)) << "every memory made is one read back";
    EXPECT_LE(m.difficulty, fsrs::kMostDifficulty);
}

TEST(Fsrs, RefusesAMemoryItCouldNotHaveMade) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        Memory m;
        bool plausible;
    } cases[] = {
        {{2.3, 5}, true},    {{0.001, 1}, true}, {{36500, 10}, true}, {{-1, 5}, false}, {{0, 5}, false},
        {{36501, 5}, false}, {{2.3, 0.5}, false}, {{2.3, 10.5}, false}, {{nan, 5}, false}, {{2.3, nan}, false},
        {{inf, 5}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fsrs::plausible(c.m), c.plausible) << c.m.stability << " " << c.m.difficulty;
}

// A learner's first day with a Name and the lapse after, as the scheduler takes them.
TEST(Fsrs, ANameGoesThroughItsStepsBeforeItIsAskedByTheDay) {
    using fsrs::Phase;
    const Parameters p;
    const struct {
        double days;
        fsrs::Grade grade;
        Phase phase;
        int minutes, waitDays;
    } steps[] = {
        {0, fsrs::kAgain, Phase::Learning, 1, 0},   {0, fsrs::kHard, Phase::Learning, 6, 0},
        {0, fsrs::kGood, Phase::Learning, 10, 0},   {0, fsrs::kGood, Phase::Review, 0, 1},
        {1, fsrs::kGood, Phase::Review, 0, 2},      {3, fsrs::kAgain, Phase::Relearning, 10, 0},
        {0, fsrs::kHard, Phase::Relearning, 15, 0}, {0, fsrs::kGood, Phase::Review, 0, 1},
    };
    fsrs::Card card;
    for (const auto& s : steps) {
        const fsrs::Outcome o = fsrs::review(p, card, s.days, s.grade);
        EXPECT_EQ(o.card.phase, s.phase) << "grade " << s.grade << " after " << s.days;
        EXPECT_EQ(o.minutes, s.minutes);
        EXPECT_EQ(o.days, s.waitDays);
        card = o.card;
    }
    const fsrs::Outcome easy = fsrs::review(p, {}, 0, fsrs::kEasy);
    EXPECT_EQ(easy.card.phase, Phase::Review) << "easy at first sight is asked by the day at once";
    EXPECT_EQ(easy.days, 8);
}

TEST(Fsrs, HardNeverWaitsLongerThanGoodNorEasyLessThanBoth) {
    const Parameters p;
    fsrs::Card card = fsrs::review(p, {}, 0, fsrs::kEasy).card;
    for (double days : {0.0, 1.0, 8.0, 40.0}) {
        const int hard = fsrs::review(p, card, days, fsrs::kHard).days, good = fsrs::review(p, card, days, fsrs::kGood).days,
                  easy = fsrs::review(p, card, days, fsrs::kEasy).days;
        EXPECT_LT(hard, good) << days;
        EXPECT_LT(good, easy) << days;
    }
}

}  // namespace
}  // namespace esma::progress
