/*
 * Answers the screens' questions from a progress and the caller's clock, and changes neither.
 * Lookups by name go through find, which makes a blank record the same as none. The review queue
 * is built afresh on each call, and nextReview asks it first, so the two agree on whether there is
 * something to do now.
 */
#include "progress/Queries.h"

#include <algorithm>

namespace esma::progress {

namespace {

const char* const kStateNames[] = {"new", "learning", "known", "weak"};

// A record that says something: met or answered.
const NameRecord* find(const Progress& p, const std::string& name) {
    auto it = p.names.find(name);
    return it == p.names.end() || !(it->second.answered() || it->second.metYet()) ? nullptr : &it->second;
}

bool met(const NameRecord* r) { return r && r->metYet(); }

NameState stateOf(const NameRecord* r, const Rules& rules) {
    if (!r) return NameState::New;
    int recalledLately = 0;
    for (Grade g : r->recent) recalledLately += recalled(g);
    const int missedLately = int(r->recent.size()) - recalledLately;
    // Weak is tested before the card, so even a Name asked by the day is weak at 3 missed of 5; a
    // tie, or no answers, is not.
    if (missedLately > recalledLately) return NameState::Weak;
    const fsrs::Card& c = r->card;
    // At a retention of 0.9 this asks for a stability of about 21 days, since R is 0.9 when t = S;
    // a higher retention asks for more. A Name still in its steps does not qualify.
    const bool holds = c.phase == fsrs::Phase::Review && c.memory &&
                       fsrs::retrievability(rules.fsrs, kKnownDays, c.memory->stability) >= rules.fsrs.retention;
    return holds ? NameState::Known : NameState::Learning;
}

// (key, table index, name), sorted: the order of a part of the queue.
struct Entry {
    std::int64_t key;
    int index;
    const std::string* name;
    // The index settles equal times, so the order does not hang on std::sort, which is not stable.
    bool operator<(const Entry& o) const { return key != o.key ? key < o.key : index < o.index; }
};

void append(std::vector<Entry>& part, std::vector<std::string>& out) {
    std::sort(part.begin(), part.end());
    for (const Entry& e : part) out.push_back(*e.name);
}

}  // namespace

std::vector<std::string> reviewQueue(const Progress& p, std::int64_t now, const Rules& rules) {
    const names::Table& table = names::board();
    std::vector<Entry> dueNow, ahead;
    std::vector<std::string> queue;
    // Clamped, as more may have been met today than a lowered limit allows: 7 met with a limit of
    // 5 leaves 0, not -2.
    int allowance = std::max(0, rules.newPerDay - metOn(p, dayOf(now)));
    for (int i = 0; i < names::kCount; ++i) {
        const NameRecord* r = find(p, table[size_t(i)]);
        // Names answered but not yet met are left for the loop of new ones below.
        if (!met(r)) continue;
        if (due(*r, now)) dueNow.push_back({r->due, i, &table[size_t(i)]});
        else if (r->card.phase != fsrs::Phase::Review && r->due <= now + kLearnAheadMinutes * 60)
            ahead.push_back({r->due, i, &table[size_t(i)]});
    }
    append(dueNow, queue);
    for (int i = 0; i < names::kCount && allowance > 0; ++i)
        if (!met(find(p, table[size_t(i)]))) {
            queue.push_back(table[size_t(i)]);
            --allowance;
        }
    if (queue.empty()) append(ahead, queue);
    return queue;
}

int dueToday(const Progress& p, std::int64_t now) {
    const std::int64_t tomorrow = startOf(dayOf(now) + 1);
    int n = 0;
    for (const auto& [name, r] : p.names) n += r.metYet() && r.due < tomorrow;
    return n;
}

std::int64_t nextReview(const Progress& p, std::int64_t now, const Rules& rules) {
    if (!reviewQueue(p, now, rules).empty()) return now;
    std::optional<std::int64_t> next;
    bool unmet = false;
    for (const std::string& name : names::board()) {
        const NameRecord* r = find(p, name);
        if (!met(r)) unmet = true;
        else if (!next || r->due < *next) next = r->due;
    }
    // An empty queue with unmet Names means today's allowance is spent, so they wait for tomorrow;
    // a limit of 0 never brings them.
    if (unmet && rules.newPerDay > 0) {
        const std::int64_t tomorrow = startOf(dayOf(now) + 1);
        if (!next || tomorrow < *next) next = tomorrow;
    }
    return next ? std::max(*next, now) : now;
}

std::int64_t daysUntilDue(const NameRecord& r, std::int64_t now) {
    return r.metYet() ? std::max<std::int64_t>(0, dayOf(r.due) - dayOf(now)) : 0;
}

const char* nameOf(NameState state) { return kStateNames[int(state)]; }

std::optional<NameState> stateNamed(std::string_view name) {
    for (int i = 0; i < 4; ++i)
        if (name == kStateNames[i]) return NameState(i);
    return std::nullopt;
}

NameState stateOf(const Progress& p, const std::string& name, const Rules& rules) {
    return stateOf(find(p, name), rules);
}

std::array<NameState, names::kCount> states(const Progress& p, const Rules& rules) {
    std::array<NameState, names::kCount> out{};
    for (int i = 0; i < names::kCount; ++i) out[size_t(i)] = stateOf(p, names::board()[size_t(i)], rules);
    return out;
}

StateCounts counts(const Progress& p, const Rules& rules) {
    StateCounts c;
    for (NameState s : states(p, rules)) ++c.byState[size_t(s)];
    return c;
}

int streak(const Progress& p, std::int64_t now) {
    auto practised = [&](Day d) {
        auto it = p.days.find(d);
        return it != p.days.end() && it->second > 0;
    };
    Day day = dayOf(now);
    // A day without answers so far does not break the run: with answers on days 10 and 11, day 12
    // gives 2 before its first answer and 3 after it.
    if (!practised(day)) --day;
    int n = 0;
    while (practised(day - n)) ++n;
    return n;
}

}  // namespace esma::progress
