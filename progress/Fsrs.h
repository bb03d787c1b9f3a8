#pragma once
// The Free Spaced Repetition Scheduler's memory model, version 6, with its 21 published default
// parameters: how well a Name is remembered (its stability, in days, and its difficulty, 1 to
// 10), how likely it is recalled after some days (its retrievability), how one grade changes
// both, and how long it may wait for the recall to fall to the desired retention. Plain
// functions of what is passed in, without fuzz.
//
//   R(t, S) = (1 + f·t/S)^(−w20), f = 0.9^(−1/w20) − 1: R is 0.9 when t = S
//   a first grade G:   S = w[G−1],  D = w4 − e^(w5·(G−1)) + 1
//   again:             S' = min(w11·D^(−w12)·((S+1)^w13 − 1)·e^(w14·(1−R)), S / e^(w17·w18))
//   hard, good, easy:  S' = S·(1 + e^w8·(11−D)·S^(−w9)·(e^(w10·(1−R)) − 1)·(w15 if hard)·(w16 if easy))
//   the same day:      S' = S·e^(w17·(G−3+w18))·S^(−w19), never less but for again
//   every grade:       D' = w7·D0(easy) + (1−w7)·(D − w6·(G−3)·(10−D)/9)
// Grades: 1 again, 2 hard, 3 good, 4 easy.

#include <array>
#include <optional>
#include <vector>

namespace esma::progress::fsrs {

constexpr std::array<double, 21> kDefaultWeights = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                                    0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                                    1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
constexpr double kLeastStability = 0.001, kMostStability = 36500;  // days
constexpr double kLeastDifficulty = 1, kMostDifficulty = 10;
constexpr double kDefaultRetention = 0.9;
constexpr double kLeastRetention = 0.80, kMostRetention = 0.97;  // what the learner may choose
constexpr int kLongestInterval = 36500;                         // days

enum Grade { kAgain = 1, kHard = 2, kGood = 3, kEasy = 4 };

struct Memory {
    double stability = 0;
    double difficulty = 0;
    bool operator==(const Memory&) const = default;
};

struct Parameters {
    std::array<double, 21> w = kDefaultWeights;
    double retention = kDefaultRetention;  // the desired probability of recall when a Name comes back
    int longestInterval = kLongestInterval;
    std::vector<int> learningSteps = {1, 10};  // minutes: a new Name's waits before it is asked by the day
    std::vector<int> relearningSteps = {10};   // and a forgotten one's
};

// The probability of recall `days` after the last review.
double retrievability(const Parameters& p, double days, double stability);

// The memory after a grade given `days` after the last review (0: the same day); the first
// grade of a Name never graded starts it.
Memory next(const Parameters& p, const std::optional<Memory>& before, double days, Grade grade);

// Whole days, at least one, until the retrievability falls to the desired retention.
int interval(const Parameters& p, double stability);

// Whether a memory read back from the store or a backup is one these functions could make.
bool plausible(const Memory& m);

// The scheduler of one Name's reviews. A new Name, and one forgotten, goes through its steps
// (minutes apart, the same day) before it is asked by the day again:
//   again: back to the first step;  hard: the step again, halfway between the first two steps
//   (half again the only one);  good: the next step, or by the day after the last;  easy: by the
//   day at once. A Name asked by the day that is forgotten relearns; else it waits its interval,
//   hard's no longer than good's and easy's longer than both.
enum class Phase { New, Learning, Review, Relearning };

struct Card {
    Phase phase = Phase::New;
    int step = 0;  // while learning or relearning: the step it is at
    std::optional<Memory> memory;
    bool operator==(const Card&) const = default;
};

struct Outcome {
    Card card;
    int minutes = 0;  // it comes back after these minutes (a step), or
    int days = 0;     // after these days (by the day)
};

// The card after a grade given `days` learner's days after its last review (0: the same day).
Outcome review(const Parameters& p, const Card& card, double days, Grade grade);

}  // namespace esma::progress::fsrs
