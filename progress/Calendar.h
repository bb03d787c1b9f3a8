#pragma once
// The learner's calendar: days of the local time zone, numbered from 1970-01-01, so that
// "today", "yesterday" and "in six days" are sums. Time itself is always passed in, as
// seconds since the epoch, so that tests and scripts decide what "now" is.
//
// A learner's day does not end at midnight: a Name answered at 23:50 is not due ten minutes
// later. It rolls over at the day's start, 04:00 of the local clock unless set otherwise, and
// a second before it belongs to the day before. As the time zone, it is the process's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace esma::progress {

using Day = std::int64_t;

// The calendar's dates have four-digit years: the clock goes no further than the end of
// 9999-12-30 UTC, which is still 9999 in every time zone.
constexpr std::int64_t kLatest = 253402214399;

constexpr int kDefaultDayStart = 4 * 60;  // minutes after local midnight
constexpr int kLatestDayStart = 12 * 60;  // a day that starts later is the next one's afternoon

// When the learner's day starts, in minutes after local midnight (0 to kLatestDayStart).
void setDayStart(int minutes);
int dayStart();

Day dayOf(std::int64_t seconds);  // the learner's day that second falls in
std::int64_t startOf(Day day);    // its first second: the day's start, or the first after it
Day dateOf(std::int64_t seconds);  // the local date, whatever the day's start

// "04:00" and back: the day's start as the settings keep it. Empty or not a time of the day
// that may start it: none.
std::string clockText(int minutes);
std::optional<int> clockNamed(std::string_view text);

std::string dateText(Day day);                       // "2024-03-01"
std::optional<Day> dayNamed(std::string_view text);  // the same, read back

// A local date and time as a script or the command line writes it: "2024-03-01",
// "2024-03-01T09:30", "2024-03-01T09:30:15", or whole seconds since the epoch, up to kLatest.
std::optional<std::int64_t> localTime(std::string_view text);

}  // namespace esma::progress
