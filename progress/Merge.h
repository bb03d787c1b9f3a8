#pragma once
// Two progresses made into one, as an import does: for each Name the record answered or met
// last wins (one this progress lacks always does, and on a tie the one here stays); for each
// day the larger count of answers.

#include "progress/Record.h"

namespace esma::progress {

struct MergeCount {
    int taken = 0;  // Names whose record came from the other
    int kept = 0;   // Names the other had that were as new or newer here
};

// What of `incoming` is to replace what `here` holds: its newer records and its larger days.
Progress newerPart(const Progress& here, const Progress& incoming, MergeCount& count);

// Writes `part` over `into`, record by record and day by day.
void overwrite(Progress& into, const Progress& part);

}  // namespace esma::progress
