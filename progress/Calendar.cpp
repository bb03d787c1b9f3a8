/*
 * Converts between seconds since 1970 and numbered local days, and reads and writes days and clock
 * times as text. dayOf() adds the zone's offset, takes off the day's start and divides by the
 * length of a day; startOf() goes the other way through fromLocal(). Both depend on gDayStart, so
 * changing it moves the border between days, while dateOf() and localTime() keep to the plain
 * calendar.
 */
#include "progress/Calendar.h"

#include <cstdio>
#include <ctime>
#include <limits>

namespace esma::progress {

namespace {

constexpr std::int64_t kDay = 86400;

// Rounds down where plain division rounds toward zero: one second before 1970 gives day -1, not
// day 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 of a date of the proleptic Gregorian calendar (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // The year is counted from March, which puts the leap day at its end; January and February
    // belong to the year before. For 1970-01-01 that is year 1969, era 4, yoe 369, doy 306 and doe
    // 135080, and 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month, day;
};

Civil civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 10 and 11 are January and February, for which the next
    // line gives back the year taken off.
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

// How far the local clock is ahead of UTC at that second. Past what time_t holds (a 32-bit
// one in some builds) the zone's offset at the nearest second it holds stands in.
std::int64_t offsetAt(std::int64_t seconds) {
    constexpr std::int64_t least = std::numeric_limits<std::time_t>::min(), most = std::numeric_limits<std::time_t>::max();
    const std::time_t t = std::time_t(seconds < least ? least : seconds > most ? most : seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // Reads the local clock's fields as if they were UTC; the difference from t is the offset.
    // Three hours ahead, second 0 shows 03:00 and gives 10800.
    const std::int64_t asUtc = daysFromCivil(local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday) * kDay +
                               local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return asUtc - std::int64_t(t);
}

// The second whose local clock reads `local` (seconds of a local calendar since 1970); a time
// in the hour a clock skips is read an hour on, as mktime reads it.
std::int64_t fromLocal(std::int64_t local) {
    // The offset depends on the second being looked for, so a first guess takes it at the local
    // reading and the next line takes it again at that guess.
    std::int64_t s = local - offsetAt(local);
    s = local - offsetAt(s);
    // In a skipped hour the guess can land before the jump, where the clock still reads less than
    // local. Quarter-hour steps, two hours at most, carry it on; without them startOf() could
    // return a second that dayOf() counts to the day before.
    for (int step = 0; step < 8 && s + offsetAt(s) < local; ++step) s += 900;
    return s;
}

bool validDate(std::int64_t y, int m, int d) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    // A date that does not exist comes back as another one: 2023-02-30 returns as March 2 and is
    // refused.
    Civil c = civilFromDays(daysFromCivil(y, m, d));
    return c.year == y && c.month == m && c.day == d;
}

// Digits only, exactly `count` of them.
bool digits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

namespace {
int gDayStart = kDefaultDayStart;
}

// A value out of range becomes the default rather than the nearest limit.
void setDayStart(int minutes) { gDayStart = minutes < 0 || minutes > kLatestDayStart ? kDefaultDayStart : minutes; }
int dayStart() { return gDayStart; }

// With gDayStart at 60, half past midnight on the 2nd still counts to the 1st.
Day dayOf(std::int64_t seconds) { return floorDiv(seconds + offsetAt(seconds) - gDayStart * 60LL, kDay); }

std::int64_t startOf(Day day) { return fromLocal(day * kDay + gDayStart * 60LL); }

Day dateOf(std::int64_t seconds) { return floorDiv(seconds + offsetAt(seconds), kDay); }

std::string clockText(int minutes) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes / 60 % 100, minutes % 60);
    return buf;
}

std::optional<int> clockNamed(std::string_view text) {
    int h = 0, m = 0;
    if (text.size() != 5 || text[2] != ':' || !digits(text, 0, 2, h) || !digits(text, 3, 2, m) || m > 59) return std::nullopt;
    if (h * 60 + m > kLatestDayStart) return std::nullopt;
    return h * 60 + m;
}

std::string dateText(Day day) {
    Civil c = civilFromDays(day);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02d", static_cast<long long>(c.year), c.month, c.day);
    return buf;
}

std::optional<Day> dayNamed(std::string_view text) {
    int y, m, d;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digits(text, 0, 4, y) || !digits(text, 5, 2, m) ||
        !digits(text, 8, 2, d) || !validDate(y, m, d))
        return std::nullopt;
    return daysFromCivil(y, m, d);
}

std::optional<std::int64_t> localTime(std::string_view text) {
    // A text without "-" is read as seconds. A negative number therefore goes to the date branch,
    // which refuses it, as it does an empty text.
    if (!text.empty() && text.find('-') == std::string_view::npos) {
        // Seconds since the epoch: up to 12 digits reach past the year 9999.
        int part = 0;
        std::int64_t seconds = 0;
        if (text.size() > 12) return std::nullopt;
        for (size_t i = 0; i < text.size(); ++i) {
            if (!digits(text, i, 1, part)) return std::nullopt;
            seconds = seconds * 10 + part;
        }
        if (seconds > kLatest) return std::nullopt;
        return seconds;
    }
    auto day = dayNamed(text.substr(0, 10));
    if (!day) return std::nullopt;
    int h = 0, min = 0, sec = 0;
    // substr(10) would throw on a shorter text, but dayNamed() has already required ten
    // characters.
    const std::string_view clock = text.substr(10);
    if (!clock.empty()) {
        // Six characters are "T" with hours and minutes, nine add the seconds; a date alone means
        // midnight.
        if (clock[0] != 'T' || (clock.size() != 6 && clock.size() != 9)) return std::nullopt;
        if (clock[3] != ':' || !digits(clock, 1, 2, h) || !digits(clock, 4, 2, min)) return std::nullopt;
        if (clock.size() == 9 && (clock[6] != ':' || !digits(clock, 7, 2, sec))) return std::nullopt;
        if (h > 23 || min > 59 || sec > 59) return std::nullopt;
    }
    return fromLocal(*day * kDay + h * 3600 + min * 60 + sec);
}

}  // namespace esma::progress
