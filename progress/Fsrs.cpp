#include "progress/Fsrs.h"

#include <algorithm>
#include <cmath>

namespace esma::progress::fsrs {

namespace {

double decay(const Parameters& p) { return p.w[20]; }

// The forgetting curve's factor, so that R is the retention 0.9 after as many days as the stability.
double factor(const Parameters& p) { return std::pow(0.9, -1.0 / decay(p)) - 1; }

double clampStability(double s) { return std::clamp(s, kLeastStability, kMostStability); }
double clampDifficulty(double d) { return std::clamp(d, kLeastDifficulty, kMostDifficulty); }

double initialStability(const Parameters& p, Grade g) { return std::max(p.w[size_t(g - 1)], 0.1); }

// Unclamped: the mean the difficulty reverts to is that of a first "easy" as the formula has it.
double initialDifficulty(const Parameters& p, Grade g) { return p.w[4] - std::exp(p.w[5] * (g - 1)) + 1; }

double nextDifficulty(const Parameters& p, double d, Grade g) {
    const double delta = -p.w[6] * (g - 3);
    const double damped = d + delta * (10 - d) / 9;  // harder to move the nearer it is to 10
    return clampDifficulty(p.w[7] * initialDifficulty(p, kEasy) + (1 - p.w[7]) * damped);
}

double recalled(const Parameters& p, double d, double s, double r, Grade g) {
    const double hard = g == kHard ? p.w[15] : 1, easy = g == kEasy ? p.w[16] : 1;
    return s * (1 + std::exp(p.w[8]) * (11 - d) * std::pow(s, -p.w[9]) * (std::exp(p.w[10] * (1 - r)) - 1) * hard * easy);
}

double forgot(const Parameters& p, double d, double s, double r) {
    const double longTerm = p.w[11] * std::pow(d, -p.w[12]) * (std::pow(s + 1, p.w[13]) - 1) * std::exp(p.w[14] * (1 - r));
    return std::min(longTerm, s / std::exp(p.w[17] * p.w[18]));
}

// A review the same day moves the stability a little; only "again" lowers it.
double sameDay(const Parameters& p, double s, Grade g) {
    double increase = std::exp(p.w[17] * (g - 3 + p.w[18])) * std::pow(s, -p.w[19]);
    if (g >= kHard) increase = std::max(increase, 1.0);
    return s * increase;
}

}  // namespace

double retrievability(const Parameters& p, double days, double stability) {
    return std::pow(1 + factor(p) * std::max(days, 0.0) / stability, -decay(p));
}

Memory next(const Parameters& p, const std::optional<Memory>& before, double days, Grade grade) {
    if (!before) return {clampStability(initialStability(p, grade)), clampDifficulty(initialDifficulty(p, grade))};
    const double s = before->stability, d = before->difficulty;
    double stability = 0;
    if (days <= 0) stability = sameDay(p, s, grade);
    else if (grade == kAgain) stability = forgot(p, d, s, retrievability(p, days, s));
    else stability = recalled(p, d, s, retrievability(p, days, s), grade);
    return {clampStability(stability), nextDifficulty(p, d, grade)};
}

int interval(const Parameters& p, double stability) {
    const double days = stability / factor(p) * (std::pow(p.retention, -1.0 / decay(p)) - 1);
    return int(std::clamp(std::round(days), 1.0, double(p.longestInterval)));
}

namespace {

// Whole minutes, as a step waits.
int minutes(double m) { return int(std::lround(m)); }

// A hard answer waits halfway between the first two steps, or half again the only one.
int hardWait(const std::vector<int>& steps) {
    return steps.size() == 1 ? minutes(steps[0] * 1.5) : minutes((steps[0] + steps[1]) / 2.0);
}

// The intervals of the three grades that recall a Name by the day, in their order.
int orderedInterval(const Parameters& p, const std::optional<Memory>& before, double days, Grade grade) {
    int hard = interval(p, next(p, before, days, kHard).stability);
    int good = interval(p, next(p, before, days, kGood).stability);
    int easy = interval(p, next(p, before, days, kEasy).stability);
    hard = std::min(hard, good);
    good = std::max(good, hard + 1);
    easy = std::max(easy, good + 1);
    return grade == kHard ? hard : grade == kGood ? good : easy;
}

// Through the steps: where a grade takes a learning (or relearning) Name.
Outcome stepped(const Parameters& p, Card card, const std::vector<int>& steps, Grade grade, Phase learning) {
    auto byTheDay = [&](Card c) {
        c.phase = Phase::Review;
        c.step = 0;
        return Outcome{c, 0, interval(p, c.memory->stability)};
    };
    if (steps.empty() || grade == kEasy) return byTheDay(card);
    card.phase = learning;
    if (grade == kAgain) {
        card.step = 0;
        return {card, steps[0], 0};
    }
    if (grade == kHard) return {card, hardWait(steps), 0};
    if (card.step + 1 >= int(steps.size())) return byTheDay(card);
    ++card.step;
    return {card, steps[size_t(card.step)], 0};
}

}  // namespace

Outcome review(const Parameters& p, const Card& card, double days, Grade grade) {
    const std::optional<Memory> before = card.memory;
    Card after = card;
    after.memory = next(p, before, days, grade);
    switch (card.phase) {
        case Phase::New:
        case Phase::Learning: return stepped(p, after, p.learningSteps, grade, Phase::Learning);
        case Phase::Relearning: return stepped(p, after, p.relearningSteps, grade, Phase::Relearning);
        case Phase::Review: break;
    }
    if (grade == kAgain) {
        after.step = 0;
        if (p.relearningSteps.empty()) return {after, 0, interval(p, after.memory->stability)};
        after.phase = Phase::Relearning;
        return {after, p.relearningSteps[0], 0};
    }
    return {after, 0, orderedInterval(p, before, days, grade)};
}

bool plausible(const Memory& m) {
    return std::isfinite(m.stability) && std::isfinite(m.difficulty) && m.stability >= kLeastStability &&
           m.stability <= kMostStability && m.difficulty >= kLeastDifficulty && m.difficulty <= kMostDifficulty;
}

}  // namespace esma::progress::fsrs
