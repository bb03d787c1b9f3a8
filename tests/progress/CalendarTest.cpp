// Local days: where they begin, how long they last when the clocks change, and the times a
// script or the command line may write.

#include "progress/Calendar.h"

#include <gtest/gtest.h>

#include "tests/support/LocalZone.h"

namespace esma::progress {
namespace {

TEST(Calendar, DatesAndDayNumbersRoundTrip) {
    const struct {
        const char* date;
        Day day;
    } cases[] = {{"1970-01-01", 0}, {"1969-12-31", -1}, {"2000-02-29", 11016}, {"2024-03-01", 19783}, {"9999-12-31", 2932896}};
    for (const auto& c : cases) {
        EXPECT_EQ(dayNamed(c.date), c.day) << c.date;
        EXPECT_EQ(dateText(c.day), c.date);
    }
    for (const char* bad : {"2023-02-29", "2024-13-01", "2024-00-10", "2024-3-1", "2024-03-01x", "", "0000-01-01"})
        EXPECT_EQ(dayNamed(bad), std::nullopt) << bad;
}

// The day's start for the length of a test.
struct DayStart {
    explicit DayStart(int minutes) { setDayStart(minutes); }
    ~DayStart() { setDayStart(kDefaultDayStart); }
};

// A learner's day begins at 04:00 unless set otherwise: the hours after midnight still
// belong to the day before, and the date stays the clock's.
TEST(Calendar, ADayBeginsAtItsStart) {
    test::LocalZone zone(test::kIstanbul);
    const std::int64_t midnight = 1709240400;  // 2024-03-01T00:00+03:00
    const Day march1 = *dayNamed("2024-03-01");
    const struct {
        int start;  // minutes after midnight
    } cases[] = {{kDefaultDayStart}, {0}, {kLatestDayStart}, {90}};
    for (const auto& c : cases) {
        DayStart set(c.start);
        const std::int64_t begins = midnight + c.start * 60;
        EXPECT_EQ(startOf(march1), begins) << c.start;
        EXPECT_EQ(dayOf(begins), march1) << c.start;
        EXPECT_EQ(dayOf(begins - 1), march1 - 1) << c.start;
        EXPECT_EQ(dayOf(begins + 86399), march1) << c.start;
        EXPECT_EQ(dateOf(begins - 1), c.start ? march1 : march1 - 1) << c.start;
    }
    EXPECT_EQ(dayStart(), kDefaultDayStart);
    setDayStart(kLatestDayStart + 1);
    EXPECT_EQ(dayStart(), kDefaultDayStart) << "a start past noon is none";
}

TEST(Calendar, TheDaysStartIsKeptAsAClockTime) {
    for (const auto& [text, minutes] : std::vector<std::pair<std::string, int>>{{"04:00", 240}, {"00:00", 0}, {"12:00", 720}, {"05:30", 330}}) {
        EXPECT_EQ(clockNamed(text), minutes) << text;
        EXPECT_EQ(clockText(minutes), text);
    }
    for (const char* bad : {"", "4:00", "12:01", "13:00", "04:60", "04-00", "ab:cd", "04:00 "})
        EXPECT_EQ(clockNamed(bad), std::nullopt) << bad;
}

// Berlin's clocks go forward on 2024-03-31 and back on 2024-10-27: those days last 23 and
// 25 hours, and each still begins at midnight when the learner has it start there.
TEST(Calendar, DaysKeepTheirStartWhenTheClocksChange) {
    test::LocalZone zone(test::kBerlin);
    DayStart set(0);
    const struct {
        const char* date;
        std::int64_t midnight;  // UTC
        std::int64_t hours;
    } cases[] = {{"2024-03-30", 1711753200, 24}, {"2024-03-31", 1711839600, 23}, {"2024-10-27", 1729980000, 25}};
    for (const auto& c : cases) {
        const Day d = *dayNamed(c.date);
        EXPECT_EQ(startOf(d), c.midnight) << c.date;
        EXPECT_EQ(startOf(d + 1) - startOf(d), c.hours * 3600) << c.date;
        EXPECT_EQ(dayOf(startOf(d + 1) - 1), d) << c.date;
    }
}

TEST(Calendar, LocalTimesAreReadAsWritten) {
    test::LocalZone zone(test::kIstanbul);
    const struct {
        const char* text;
        std::optional<std::int64_t> seconds;
    } cases[] = {
        {"2024-03-01", 1709240400},
        {"2024-03-01T09:30", 1709274600},
        {"2024-03-01T09:30:15", 1709274615},
        {"1709274600", 1709274600},
        {"0", 0},
        {"2024-03-01T24:00", std::nullopt},
        {"2024-03-01T09:60", std::nullopt},
        {"2024-03-01 09:30", std::nullopt},
        {"2024-03-01T9:30", std::nullopt},
        {"2024-03-01T09:30:", std::nullopt},
        {"2024-02-30", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"1e9", std::nullopt},
        {"1234567890123", std::nullopt},
        {"253402214399", kLatest},
        {"253402214400", std::nullopt},  // the year 10000 somewhere
        {"", std::nullopt},
        {"today", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(localTime(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace esma::progress
