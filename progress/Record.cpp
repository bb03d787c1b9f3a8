/*
 * Keeps the Names' records: answer and meet turn an event into a scheduler outcome, take writes
 * its card and due time, and the day's count goes up by one. preview works out an outcome without
 * writing it, and answer uses it too. The plausible checks hold the rules a record must satisfy,
 * and fromSm2 builds one from an SM-2 schedule.
 */
#include "progress/Record.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace esma::progress {

namespace {

void count(int& n) {
    if (n < INT_MAX) ++n;
}

// When an outcome brings the Name back: after its minutes, or at the start of a later day.
std::int64_t dueAfter(const fsrs::Outcome& o, std::int64_t now) {
    // Days run from day start to day start, not in blocks of 24 hours: with a 04:00 start, an
    // answer at 02:00 still belongs to the day before, so one day on is 04:00 the same morning.
    return o.days > 0 ? startOf(dayOf(now) + o.days) : now + std::int64_t(o.minutes) * 60;
}

// Learner's days since the last answer: what the memory has had to hold out for.
double elapsed(const NameRecord& r, std::int64_t now) {
    return r.answered() ? double(std::max<Day>(0, dayOf(now) - dayOf(r.last))) : 0;
}

// A meeting is the first learning step: asked again after its wait, or tomorrow with no steps.
fsrs::Outcome meeting(const Rules& rules) {
    const std::vector<int>& steps = rules.fsrs.learningSteps;
    fsrs::Card met{fsrs::Phase::Learning, 0, std::nullopt};
    return steps.empty() ? fsrs::Outcome{met, 0, 1} : fsrs::Outcome{met, steps[0], 0};
}

void take(NameRecord& r, const fsrs::Outcome& o, std::int64_t now) {
    r.card = o.card;
    r.due = dueAfter(o, now);
}

void countDay(Progress& p, std::int64_t now) { count(p.days[dayOf(now)]); }

}  // namespace

int metOn(const Progress& p, Day day) {
    int n = 0;
    for (const auto& [name, r] : p.names) n += r.metYet() && dayOf(r.met) == day;
    return n;
}

bool takesNew(const Progress& p, std::int64_t now, const Rules& rules) { return metOn(p, dayOf(now)) < rules.newPerDay; }

bool due(const NameRecord& r, std::int64_t now) { return r.metYet() && r.due <= now; }

fsrs::Outcome preview(const NameRecord& r, Grade grade, std::int64_t now, const Rules& rules) {
    // A recalled unmet Name is graded as a new card, while a miss only introduces it and leaves no
    // memory: with steps of 1 and 10 minutes, Good waits 10 and Again 1.
    if (!r.metYet()) return recalled(grade) ? fsrs::review(rules.fsrs, {}, 0, fsrsGrade(grade)) : meeting(rules);
    return fsrs::review(rules.fsrs, r.card, elapsed(r, now), fsrsGrade(grade));
}

void answer(Progress& p, const std::string& name, Grade grade, std::int64_t now, const Rules& rules) {
    auto it = p.names.find(name);
    // Beyond the day's limit an unmet Name is not scheduled; its answer still goes into its
    // counts, its recent grades and the day.
    const bool meets = (it == p.names.end() || !it->second.metYet()) && takesNew(p, now, rules);
    NameRecord& r = p.names[name];
    if (r.metYet() || meets) {
        if (meets) r.met = now;
        // Must come before r.last is moved to now, or elapsed would see no days gone by.
        take(r, preview(r, grade, now, rules), now);
    }
    // A clock set back must not make the first answer come after the last: they stay the
    // earliest and the latest answer seen.
    r.first = r.answered() ? std::min(r.first, now) : now;
    r.last = r.answered() ? std::max(r.last, now) : now;
    count(recalled(grade) ? r.known : r.missed);
    r.recent.push_back(grade);
    if (r.recent.size() > size_t(kRecent)) r.recent.erase(r.recent.begin(), r.recent.end() - kRecent);
    countDay(p, now);
}

// Does not apply the day's limit; takesNew is for the caller to ask. A second meeting changes
// nothing and returns false.
bool meet(Progress& p, const std::string& name, std::int64_t now, const Rules& rules) {
    NameRecord& r = p.names[name];
    if (r.metYet()) return false;
    r.met = now;
    take(r, meeting(rules), now);
    countDay(p, now);
    return true;
}

bool plausible(const NameRecord& r) {
    const fsrs::Card& c = r.card;
    // A met card may lack a memory only while Learning, as meeting leaves it; an unmet one must be
    // blank.
    const bool card = r.metYet() ? c.step >= 0 && c.step < kMostSteps && r.met >= 0 && r.met <= kLatestTime &&
                                       (c.memory ? fsrs::plausible(*c.memory) : c.phase == fsrs::Phase::Learning)
                                 : !c.memory && c.step == 0 && r.met == 0 && r.due == 0;
    const bool answers = r.answered() ? !r.recent.empty() && std::int64_t(r.recent.size()) <= std::int64_t(r.known) + r.missed &&
                                            r.first >= 0 && r.first <= r.last && r.last <= kLatestTime
                                      : r.recent.empty() && r.first == 0 && r.last == 0;
    return card && answers && r.known >= 0 && r.missed >= 0 && r.recent.size() <= size_t(kRecent) &&
           (r.answered() || r.metYet()) && r.due >= 0 && r.due <= kLatestTime;
}

bool plausible(const Sm2Record& old) {
    const sm2::State& s = old.schedule;
    return old.known >= 0 && old.missed >= 0 && (old.known > 0 || old.missed > 0) && !old.recent.empty() &&
           old.recent.size() <= size_t(kRecent) && std::int64_t(old.recent.size()) <= std::int64_t(old.known) + old.missed &&
           old.first >= 0 && old.first <= old.last && s.repetitions >= 0 && s.interval >= 0 &&
           s.interval <= sm2::kLongestInterval && s.ease >= sm2::kLeastEase && s.ease <= sm2::kMostEase && old.due >= 0 &&
           old.last <= kLatestTime && old.due <= kLatestTime;
}

NameRecord fromSm2(const Sm2Record& old, const fsrs::Parameters& p) {
    NameRecord r;
    r.known = old.known;
    r.missed = old.missed;
    r.recent = old.recent;
    r.first = old.first;
    r.last = old.last;
    r.met = old.first;
    const double s = std::clamp(double(std::max(old.schedule.interval, 1)), fsrs::kLeastStability, fsrs::kMostStability);
    // A "good" on time (R = 0.9) grows the stability by 1 + e^w8·(11 − D)·S^−w9·(e^(w10·0.1) − 1).
    const double growth = std::exp(p.w[8]) * std::pow(s, -p.w[9]) * (std::exp(p.w[10] * 0.1) - 1);
    // That formula solved for D, with the ease as the growth: by the default weights, an interval
    // of 1 and an ease of 250 give 11 - 1.5 / 0.539, about 8.2. A higher ease makes a lower
    // difficulty.
    const double d = 11 - (old.schedule.ease / 100.0 - 1) / growth;
    r.card = {fsrs::Phase::Review, 0, fsrs::Memory{s, std::clamp(d, fsrs::kLeastDifficulty, fsrs::kMostDifficulty)}};
    // dateOf, not dayOf: with a 04:00 start, dayOf would put a due time of midnight in the day
    // before and bring the Name back a day early.
    r.due = std::min(startOf(dateOf(old.due)), kLatestTime);
    return r;
}

}  // namespace esma::progress
