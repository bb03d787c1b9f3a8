// The screens' questions on small fixtures: the day's review, what is due today, when it next
// has a Name, each Name's state for the map of the 99, the counts of the states, and the streak.

#include "progress/Queries.h"

#include <gtest/gtest.h>

#include "tests/support/LocalZone.h"

namespace esma::progress {
namespace {

using G = Grade;

const Day kToday = 19783;  // 2024-03-01

class QueriesTest : public ::testing::Test {
protected:
    test::LocalZone zone_{test::kIstanbul};
    const std::int64_t now_ = startOf(kToday) + 6 * 3600;  // 10:00

    // A Name met on `metDay`, asked by the day with this stability, due on `dueDay`, its recent
    // answers as written.
    static NameRecord reviewing(const std::vector<Grade>& recent, Day metDay, Day dueDay, double stability = 3) {
        NameRecord r;
        for (Grade g : recent) (recalled(g) ? r.known : r.missed) += 1;
        r.recent = recent;
        r.first = r.met = startOf(kToday + metDay) + 60;
        r.last = startOf(kToday + dueDay) - 86400;
        r.card = {fsrs::Phase::Review, 0, fsrs::Memory{stability, 5}};
        r.due = startOf(kToday + dueDay);
        return r;
    }
    // A Name met today, at a learning step due at that second.
    static NameRecord learning(std::int64_t due) {
        NameRecord r;
        r.met = due - 60;
        r.card = {fsrs::Phase::Learning, 0, std::nullopt};
        r.due = due;
        return r;
    }
    static Rules perDay(int n) {
        Rules rules;
        rules.newPerDay = n;
        return rules;
    }
};

TEST_F(QueriesTest, TheReviewTakesWhatIsDueThenTodaysNewNames) {
    Progress p;
    p.names["3-Er-Rahim"] = reviewing({G::Good}, -20, -5);
    p.names["5-El-Kuddus"] = reviewing({G::Good}, -20, -5);  // as overdue as 3: table order
    p.names["7-El-Mumin"] = reviewing({G::Good}, -20, -1);
    p.names["2-Er-Rahman"] = reviewing({G::Good}, -20, 3);      // not due yet
    p.names["4-El-Melik"] = learning(now_ - 30);                 // met today, its step ended
    p.names["6-Es-Selam"] = learning(now_ + 300);                // its step ends in five minutes
    // One Name was met today, but 6 also was: three more of the five come, 1, 8 and 9.
    EXPECT_EQ(reviewQueue(p, now_),
              (std::vector<std::string>{"3-Er-Rahim", "5-El-Kuddus", "7-El-Mumin", "4-El-Melik", "1-Allah", "8-El-Muheymin",
                                        "9-El-Aziz"}));
    EXPECT_EQ(nextReview(p, now_), now_);
    EXPECT_EQ(dueToday(p, now_), 5) << "3, 5, 7 and 4, and 6 by the end of the day: not 2";
}

TEST_F(QueriesTest, WithNothingElseAStepEndingSoonIsAskedAhead) {
    Progress p;
    p.names["4-El-Melik"] = learning(now_ + 25 * 60);
    p.names["6-Es-Selam"] = learning(now_ + 5 * 60);
    EXPECT_EQ(reviewQueue(p, now_, perDay(0)), std::vector<std::string>{"6-Es-Selam"});
    EXPECT_EQ(nextReview(p, now_, perDay(0)), now_);
    p.names.erase("6-Es-Selam");
    EXPECT_TRUE(reviewQueue(p, now_, perDay(0)).empty()) << "25 minutes is too far ahead";
    EXPECT_EQ(nextReview(p, now_, perDay(0)), now_ + 25 * 60);
}

TEST_F(QueriesTest, NewNamesComeAFewADayInTableOrder) {
    const struct {
        const char* what;
        int metToday, metYesterday, perDay;
        std::vector<std::string> queue;
    } cases[] = {
        {"aFreshStart", 0, 0, 5, {"1-Allah", "2-Er-Rahman", "3-Er-Rahim", "4-El-Melik", "5-El-Kuddus"}},
        {"twoAlreadyToday", 2, 0, 5, {"3-Er-Rahim", "4-El-Melik", "5-El-Kuddus"}},
        {"yesterdaysDoNotCount", 0, 3, 5, {"4-El-Melik", "5-El-Kuddus", "6-Es-Selam", "7-El-Mumin", "8-El-Muheymin"}},
        {"todaysAllowanceSpent", 5, 0, 5, {}},
        {"anotherAllowance", 1, 0, 3, {"2-Er-Rahman", "3-Er-Rahim"}},
    };
    for (const auto& c : cases) {
        Progress p;
        int n = 0;
        for (int i = 0; i < c.metYesterday; ++i) p.names[names::board()[size_t(n++)]] = reviewing({G::Good}, -1, 5);
        for (int i = 0; i < c.metToday; ++i) p.names[names::board()[size_t(n++)]] = reviewing({G::Good}, 0, 5);
        EXPECT_EQ(reviewQueue(p, now_, perDay(c.perDay)), c.queue) << c.what;
    }
}

TEST_F(QueriesTest, WithNothingToReviewTheNextNameIsDueAtTheEarlierOfItsDayAndTomorrow) {
    Progress p;
    for (int i = 0; i < 5; ++i) p.names[names::board()[size_t(i)]] = reviewing({G::Good}, 0, 4 + i);
    ASSERT_TRUE(reviewQueue(p, now_).empty());
    EXPECT_EQ(nextReview(p, now_), startOf(kToday + 1)) << "tomorrow brings new Names";

    // Every Name met: the first that falls due.
    Progress all;
    for (int i = 0; i < names::kCount; ++i) all.names[names::board()[size_t(i)]] = reviewing({G::Good}, -30, 10 + i % 7);
    all.names["50-El-Bais"] = reviewing({G::Good}, -30, 3);
    ASSERT_TRUE(reviewQueue(all, now_).empty());
    EXPECT_EQ(nextReview(all, now_), startOf(kToday + 3));
    EXPECT_EQ(daysUntilDue(all.names["50-El-Bais"], now_), 3);
}

// Known: its memory 21 days on still at the desired retention (a stability of about 21 days
// at 0.9); weak before known.
TEST_F(QueriesTest, ANamesStateComesFromItsRecentAnswersAndItsMemory) {
    const struct {
        std::vector<Grade> recent;
        double stability;
        double retention;
        NameState state;
    } cases[] = {
        {{G::Good}, 1, 0.9, NameState::Learning},
        {{G::Missed}, 1, 0.9, NameState::Weak},
        {{G::Missed, G::Knew}, 1, 0.9, NameState::Learning},                         // as often as not: not weak
        {{G::Knew, G::Missed, G::Again}, 1, 0.9, NameState::Weak},                    // missed more often lately
        {{G::Again, G::Missed, G::Good, G::Good, G::Missed}, 60, 0.9, NameState::Weak},  // weak before known
        {{G::Good, G::Good, G::Good}, 20, 0.9, NameState::Learning},
        {{G::Good, G::Good, G::Good}, 21, 0.9, NameState::Known},
        {{G::Good, G::Good, G::Good}, 30, 0.9, NameState::Known},
        {{G::Good, G::Good, G::Good}, 30, 0.95, NameState::Learning},  // a higher goal asks more of it
    };
    for (const auto& c : cases) {
        Progress p;
        p.names["12-El-Halik"] = reviewing(c.recent, -40, 5, c.stability);
        Rules rules;
        rules.fsrs.retention = c.retention;
        EXPECT_EQ(nameOf(stateOf(p, "12-El-Halik", rules)), std::string(nameOf(c.state))) << c.stability;
    }
    EXPECT_EQ(stateOf(Progress{}, "12-El-Halik"), NameState::New);
    Progress met;
    meet(met, "12-El-Halik", now_);
    EXPECT_EQ(stateOf(met, "12-El-Halik"), NameState::Learning) << "met, not yet asked";
}

TEST_F(QueriesTest, TheMapHasEveryNameInTableOrderAndTheCountsAddUp) {
    Progress p;
    p.names["1-Allah"] = reviewing({G::Good}, -40, 30, 25);
    p.names["2-Er-Rahman"] = reviewing({G::Missed}, -1, 0);
    p.names["99-Es-Sabur"] = reviewing({G::Good}, -1, 1);
    auto map = states(p);
    EXPECT_EQ(map[0], NameState::Known);
    EXPECT_EQ(map[1], NameState::Weak);
    EXPECT_EQ(map[2], NameState::New);
    EXPECT_EQ(map[98], NameState::Learning);
    StateCounts c = counts(p);
    EXPECT_EQ(c.of(NameState::New), 96);
    EXPECT_EQ(c.of(NameState::Learning), 1);
    EXPECT_EQ(c.of(NameState::Known), 1);
    EXPECT_EQ(c.of(NameState::Weak), 1);
}

TEST_F(QueriesTest, TheStreakCountsDaysInARowEndingTodayOrYesterday) {
    const struct {
        const char* what;
        std::vector<Day> days;  // from today
        int streak;
    } cases[] = {
        {"none", {}, 0},
        {"todayOnly", {0}, 1},
        {"yesterdayStillCounts", {-1, -2}, 2},
        {"aGapEndsIt", {0, -1, -3, -4}, 2},
        {"twoDaysAgoIsOver", {-2, -3}, 0},
        {"aWeek", {0, -1, -2, -3, -4, -5, -6}, 7},
    };
    for (const auto& c : cases) {
        Progress p;
        for (Day d : c.days) p.days[kToday + d] = 3;
        EXPECT_EQ(streak(p, now_), c.streak) << c.what;
    }
}

// A first day as a learner gives it, through to tomorrow's review: five met, each asked after
// its step, the one missed asked again, then nothing until tomorrow.
TEST_F(QueriesTest, ADayOfReviewLeadsToTomorrows) {
    Progress p;
    std::int64_t t = now_;
    for (const std::string& name : reviewQueue(p, t)) meet(p, name, t += 10);
    EXPECT_EQ(metOn(p, kToday), 5);
    EXPECT_EQ(reviewQueue(p, t), (std::vector<std::string>{"1-Allah", "2-Er-Rahman", "3-Er-Rahim", "4-El-Melik", "5-El-Kuddus"}))
        << "asked ahead of their minute, the first met first";
    int asked = 0;
    for (std::vector<std::string> q; !(q = reviewQueue(p, t += 30)).empty() && asked < 100; ++asked)
        answer(p, q.front(), q.front() == "2-Er-Rahman" && p.names[q.front()].missed == 0 ? G::Again : G::Good, t);
    EXPECT_EQ(asked, 11) << "two steps each, and the missed one once more";
    EXPECT_EQ(p.names["2-Er-Rahman"].missed, 1);
    EXPECT_EQ(dueToday(p, t), 0);
    EXPECT_EQ(nextReview(p, t), startOf(kToday + 1));
    EXPECT_EQ(streak(p, t), 1);
    const std::int64_t tomorrow = startOf(kToday + 1) + 5 * 3600;
    const auto queue = reviewQueue(p, tomorrow);
    int dueTomorrow = 0;
    for (const auto& [name, r] : p.names) dueTomorrow += daysUntilDue(r, t) == 1;
    EXPECT_EQ(dueToday(p, tomorrow), dueTomorrow);
    ASSERT_EQ(queue.size(), size_t(dueTomorrow) + 5) << "those due, then five new";
    EXPECT_EQ(queue[size_t(dueTomorrow)], "6-Es-Selam");
    EXPECT_EQ(streak(p, tomorrow), 1) << "yesterday's still counts before today's first answer";
}

}  // namespace
}  // namespace esma::progress
