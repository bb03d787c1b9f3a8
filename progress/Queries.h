#pragma once
// What the screens ask of the progress, as plain functions of it and of "now" (seconds since
// the epoch; days are the learner's, progress/Calendar.h): the day's review, how many Names
// are due, when the next one is, each Name's state for the map of the 99, the counts of each
// state, and the streak.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "names/Names.h"
#include "progress/Record.h"

namespace esma::progress {

// A learner with nothing else to do is asked a Name whose step ends this soon, rather than
// left waiting.
constexpr int kLearnAheadMinutes = 20;
// A Name is known when its memory would still be at the desired retention this many days
// after its last review: the customary line between young and mature items.
constexpr int kKnownDays = 21;

// The Names to review now, in order:
//   1. those met whose time has come, the earliest due first (table order between equals):
//      the day's learning steps and the Names due by the day alike;
//   2. Names not yet met, in table order, as many as today still takes (Rules::newPerDay less
//      those met today): each is first shown whole;
//   3. with neither, those whose learning step ends within kLearnAheadMinutes, the soonest first.
std::vector<std::string> reviewQueue(const Progress& progress, std::int64_t now, const Rules& rules = {});

// Names due today: met, and due by the end of the learner's day; what the menus say.
int dueToday(const Progress& progress, std::int64_t now);

// When the review next has a Name: `now` while it has one; else the first due Name's time,
// or tomorrow's start when Names not yet met wait for the next day's new ones.
std::int64_t nextReview(const Progress& progress, std::int64_t now, const Rules& rules = {});

// Learner's days from now until the Name is due, as the screen says it (0: today, or it is
// not met).
std::int64_t daysUntilDue(const NameRecord& record, std::int64_t now);

enum class NameState {
    New,       // never met nor answered
    Learning,  // met or answered, neither known nor weak
    Known,     // by the day, its memory kKnownDays after its last review still at the desired retention
    Weak,      // missed more often than recalled in its last kRecent answers
};

const char* nameOf(NameState state);  // "new", "learning", "known", "weak"
std::optional<NameState> stateNamed(std::string_view name);

NameState stateOf(const Progress& progress, const std::string& name, const Rules& rules = {});
// Every Name's state in table order (names::board()): the map of the 99.
std::array<NameState, names::kCount> states(const Progress& progress, const Rules& rules = {});

struct StateCounts {
    std::array<int, 4> byState{};  // by NameState
    int of(NameState s) const { return byState[size_t(s)]; }
};
StateCounts counts(const Progress& progress, const Rules& rules = {});

// Days in a row with any answer, ending today or, before today's first, yesterday.
int streak(const Progress& progress, std::int64_t now);

}  // namespace esma::progress
