#pragma once
// What the app keeps of each Name a learner has met or answered, and how one answer changes
// it: its counts, its last few answers, when it was met, first and last answered, and its
// FSRS card (progress/Fsrs.h) with the time it is next due. A Name never met nor answered has
// no record.
//
// A Name is met once before it is asked: shown whole in the review ("Got it"), or by a test
// answer while the day still takes new Names. From then on every answer goes through the
// scheduler, a test's "knew" as "good" and its "missed" as "again"; a miss at the meeting is
// the meeting, not a lapse. The day's new Names are few (Rules::newPerDay): a test answer on a
// Name not yet met, once they are all met, is counted but leaves the Name to a later day.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "progress/Calendar.h"
#include "progress/Fsrs.h"
#include "progress/Grade.h"
#include "progress/Sm2.h"

namespace esma::progress {

// "Lately": the answers that say whether a Name is weak.
constexpr int kRecent = 5;

// The last second of the year 9999: no answer of this app comes later, and a time past it in
// a file is damage, not a date.
constexpr std::int64_t kLatestTime = 253402300799;

// New Names a day brings, by default, and the most a learner may ask for.
constexpr int kNewPerDay = 5;
constexpr int kMostNewPerDay = 30;
// Steps may be this many at most: more than any learner would set.
constexpr int kMostSteps = 16;

// How the learner has asked to learn.
struct Rules {
    fsrs::Parameters fsrs;  // the desired retention among them
    int newPerDay = kNewPerDay;
};

struct NameRecord {
    int known = 0;              // answers that recalled it
    int missed = 0;             // answers that did not
    std::vector<Grade> recent;  // the last kRecent answers, oldest first
    std::int64_t first = 0;     // when it was first answered, seconds since the epoch
    std::int64_t last = 0;      // when it was last answered
    std::int64_t met = 0;       // when it was met (card.phase is New until then)
    fsrs::Card card;
    std::int64_t due = 0;  // when it is next asked: a step's minutes on, or the start of a learner's day

    bool answered() const { return known > 0 || missed > 0; }
    bool metYet() const { return card.phase != fsrs::Phase::New; }
    // The later of the last answer and the meeting: which of two copies is newer.
    std::int64_t touched() const { return std::max(last, met); }
    bool operator==(const NameRecord&) const = default;
};

struct Progress {
    std::map<std::string, NameRecord> names;  // by the Name's resource name, names::board()
    std::map<Day, int> days;                  // answers and meetings on each learner's day: the streak
    bool operator==(const Progress&) const = default;
};

// Names met on the learner's day of `now`.
int metOn(const Progress& progress, Day day);

// Whether the day of `now` still takes a new Name.
bool takesNew(const Progress& progress, std::int64_t now, const Rules& rules);

// One answer at `now`, in the whole of the progress, the day's count included.
void answer(Progress& progress, const std::string& name, Grade grade, std::int64_t now, const Rules& rules = {});

// The Name shown whole for the first time at `now`: it is asked from its next appearance on.
// A Name already met stays as it is (false).
bool meet(Progress& progress, const std::string& name, std::int64_t now, const Rules& rules = {});

// When a grade now would bring the Name back: a step's minutes, or days. What the review's
// buttons say.
fsrs::Outcome preview(const NameRecord& record, Grade grade, std::int64_t now, const Rules& rules = {});

// Whether the Name is due at `now`: met and its time has come.
bool due(const NameRecord& record, std::int64_t now);

// Whether a record read back from the store or a backup is one this app could have written.
bool plausible(const NameRecord& record);

// A record as the versions that scheduled by SM-2 kept it: its interval becomes the stability
// (SM-2's intervals aim at about nine recalls in ten, as R(S) = 0.9 does), and its E-Factor the
// difficulty at which FSRS would grow that stability by the same factor after a "good" on
// time; it is due on the day it was. Counts and answers stay.
struct Sm2Record {
    int known = 0, missed = 0;
    std::vector<Grade> recent;
    std::int64_t first = 0, last = 0;
    sm2::State schedule;
    std::int64_t due = 0;  // local midnight of the day it was due
};
NameRecord fromSm2(const Sm2Record& old, const fsrs::Parameters& p = {});
bool plausible(const Sm2Record& old);

}  // namespace esma::progress
