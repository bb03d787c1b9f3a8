#pragma once
// What the app keeps of each Name a learner has answered, and how one answer changes it:
// its counts, its last few answers, when it was first and last answered, and its SM-2
// schedule. A Name never answered has no record.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "progress/Calendar.h"
#include "progress/Grade.h"
#include "progress/Sm2.h"

namespace esma::progress {

// "Lately": the answers that say whether a Name is weak.
constexpr int kRecent = 5;

// The last second of the year 9999: no answer of this app comes later, and a time past it in
// a file is damage, not a date.
constexpr std::int64_t kLatestTime = 253402300799;

struct NameRecord {
    int known = 0;              // answers that recalled it
    int missed = 0;             // answers that did not
    std::vector<Grade> recent;  // the last kRecent answers, oldest first
    std::int64_t first = 0;     // when it was first answered, seconds since the epoch
    std::int64_t last = 0;      // when it was last answered
    sm2::State schedule;
    std::int64_t due = 0;  // when it is next due: the start of a local day

    bool answered() const { return known > 0 || missed > 0; }
    bool operator==(const NameRecord&) const = default;
};

struct Progress {
    std::map<std::string, NameRecord> names;  // by the Name's resource name, names::board()
    std::map<Day, int> days;                  // answers given on each local day: the streak
    bool operator==(const Progress&) const = default;
};

// One answer at `now`. A Name that is due (or new) takes it as an SM-2 repetition and is
// scheduled from today. Before it is due, a Name that is recalled keeps its schedule: SM-2's
// intervals assume the repetition comes when it is due, and an early success says nothing
// of them (SM-2's own drill of the day's weak items leaves them alone too). A miss is news
// whenever it comes: the Name starts its repetitions again, unless it already has.
void answer(NameRecord& record, Grade grade, std::int64_t now);

// The same in the whole of the progress, the day's count included.
void answer(Progress& progress, const std::string& name, Grade grade, std::int64_t now);

// Whether the Name is due at `now`: answered once and its day has come.
bool due(const NameRecord& record, std::int64_t now);

// Whether a record read back from the store or a backup is one this app could have written.
bool plausible(const NameRecord& record);

}  // namespace esma::progress
