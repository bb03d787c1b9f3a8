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

}  // namespace
}  // namespace esma::progress
