#pragma once
// What the learner knows of each Name, kept from one launch to the next: every answer of a
// recall test and every grade of the review, each Name's first meeting, and its schedule.
// Reads come from memory. A change is read back at once; it returns true when it is kept (on
// disk, for a store that has a disk), false when it is held in memory only for now.
//
// The screens' questions (the day's review, when the next Name is due, the map of the 99,
// the counts of each state, the streak) are plain functions of read(): progress/Queries.h.

#include <cstdint>
#include <string>

#include "progress/Record.h"

namespace esma {

class ProgressStore {
public:
    virtual ~ProgressStore() = default;
    virtual const progress::Progress& read() const = 0;
    // An answer for a Name, by its resource name on the board (names::board(), "12-El-Halik"),
    // at `now`, seconds since the epoch. A text that is not a Name changes nothing: false.
    virtual bool record(const std::string& name, progress::Grade grade, std::int64_t now) = 0;
    // The Name shown whole for the first time, at `now`: false when it is not a Name, was met
    // before, or is not kept.
    virtual bool meet(const std::string& name, std::int64_t now) = 0;
    // Takes back the last answer or meeting of this run, as if it had not been, and says whose
    // it was in `name` (empty when there was none). False when there was none or it is not kept.
    virtual bool undo(std::string& name) = 0;
    // Whether a text is a Name this progress keeps answers for.
    virtual bool keeps(const std::string& name) const = 0;

    // How the learner has asked to learn (the desired retention, new Names a day): what every
    // answer is scheduled by from now on.
    virtual const progress::Rules& rules() const = 0;
    virtual void setRules(const progress::Rules& rules) = 0;
};

}  // namespace esma
