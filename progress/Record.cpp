#include "progress/Record.h"

#include <algorithm>
#include <climits>

namespace esma::progress {

namespace {

void count(int& n) {
    if (n < INT_MAX) ++n;
}

void schedule(NameRecord& r, Grade grade, std::int64_t now) {
    const bool early = r.answered() && !due(r, now);
    if (early && (recalled(grade) || r.schedule.repetitions == 0)) return;
    r.schedule = sm2::repeat(r.schedule, quality(grade));
    r.due = startOf(dayOf(now) + r.schedule.interval);
}

}  // namespace

bool due(const NameRecord& r, std::int64_t now) { return r.answered() && r.due <= now; }

void answer(NameRecord& r, Grade grade, std::int64_t now) {
    schedule(r, grade, now);
    // A clock set back must not make the first answer come after the last: they stay the
    // earliest and the latest answer seen.
    r.first = r.answered() ? std::min(r.first, now) : now;
    r.last = r.answered() ? std::max(r.last, now) : now;
    count(recalled(grade) ? r.known : r.missed);
    r.recent.push_back(grade);
    if (r.recent.size() > size_t(kRecent)) r.recent.erase(r.recent.begin(), r.recent.end() - kRecent);
}

bool plausible(const NameRecord& r) {
    const sm2::State& s = r.schedule;
    return r.known >= 0 && r.missed >= 0 && r.answered() && !r.recent.empty() && r.recent.size() <= size_t(kRecent) &&
           std::int64_t(r.recent.size()) <= std::int64_t(r.known) + r.missed && r.first >= 0 && r.first <= r.last &&
           s.repetitions >= 0 && s.interval >= 0 && s.interval <= sm2::kLongestInterval && s.ease >= sm2::kLeastEase &&
           s.ease <= sm2::kMostEase && r.due >= 0 && r.last <= kLatestTime && r.due <= kLatestTime;
}

void answer(Progress& p, const std::string& name, Grade grade, std::int64_t now) {
    answer(p.names[name], grade, now);
    int& today = p.days[dayOf(now)];
    if (today < INT_MAX) ++today;
}

}  // namespace esma::progress
