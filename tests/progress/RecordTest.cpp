// How answers change a Name's record: a first meeting before the first question, the day's new
// Names, the scheduler's steps and days, the counts and recent answers, what a record read back
// may be, and records of the versions that scheduled by SM-2.

#include "progress/Record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "names/Names.h"
#include "tests/support/LocalZone.h"

namespace esma::progress {
namespace {

using G = Grade;
using fsrs::Phase;

// 2024-03-01 in Istanbul: the learner's day 0 of each case starts at 04:00.
const Day kDay0 = 19783;
const std::string kName = "12-El-Halik";

class RecordTest : public ::testing::Test {
protected:
    test::LocalZone zone_{test::kIstanbul};
    const std::int64_t t0_ = startOf(kDay0) + 5 * 3600;  // 09:00
    Progress p_;

    const NameRecord& r() const { return p_.names.at(kName); }
};

TEST_F(RecordTest, ATestAnswerOnANameNeverMetIsItsMeeting) {
    const struct {
        Grade grade;
        Phase phase;
        int step;
        bool memory;
        int dueMinutes;
        int known, missed;
    } cases[] = {
        {G::Missed, Phase::Learning, 0, false, 1, 0, 1},  // met, not a lapse: asked again in a minute
        {G::Knew, Phase::Learning, 1, true, 10, 1, 0},    // its first grade is "good"
        {G::Easy, Phase::Review, 0, true, 0, 1, 0},       // straight to the days
    };
    for (const auto& c : cases) {
        p_ = {};
        answer(p_, kName, c.grade, t0_);
        EXPECT_EQ(r().met, t0_) << nameOf(c.grade);
        EXPECT_EQ(r().card.phase, c.phase) << nameOf(c.grade);
        EXPECT_EQ(r().card.step, c.step) << nameOf(c.grade);
        EXPECT_EQ(r().card.memory.has_value(), c.memory) << nameOf(c.grade);
        if (c.dueMinutes) EXPECT_EQ(r().due, t0_ + c.dueMinutes * 60) << nameOf(c.grade);
        else EXPECT_GT(r().due, startOf(kDay0 + 1) - 1) << nameOf(c.grade);
        EXPECT_EQ(r().known, c.known);
        EXPECT_EQ(r().missed, c.missed);
        EXPECT_TRUE(plausible(r()));
    }
}

TEST_F(RecordTest, AMeetingThenTheStepsThenTheDays) {
    ASSERT_TRUE(meet(p_, kName, t0_));
    EXPECT_FALSE(meet(p_, kName, t0_ + 5)) << "met once";
    EXPECT_EQ(r().due, t0_ + 60);
    EXPECT_FALSE(r().answered());
    EXPECT_TRUE(plausible(r()));
    EXPECT_EQ(p_.days.at(kDay0), 1) << "a meeting is a day's practice";

    answer(p_, kName, G::Good, t0_ + 60);  // the first question: its first grade
    EXPECT_EQ(r().card.phase, Phase::Learning);
    EXPECT_NEAR(r().card.memory->stability, fsrs::kDefaultWeights[2], 1e-9);
    EXPECT_EQ(r().due, t0_ + 60 + 600);

    answer(p_, kName, G::Hard, t0_ + 700);  // the step again, not the day's end
    EXPECT_EQ(r().card.step, 1);
    EXPECT_EQ(r().due, t0_ + 700 + 360);  // 5.5 minutes, to the minute

    answer(p_, kName, G::Good, t0_ + 1100);  // past the last step: by the day
    EXPECT_EQ(r().card.phase, Phase::Review);
    const int days = fsrs::interval({}, r().card.memory->stability);
    EXPECT_EQ(r().due, startOf(kDay0 + days));
    EXPECT_EQ(r().known, 3);
}

TEST_F(RecordTest, TestsBringNoMoreNewNamesADayThanTheRulesAllow) {
    Rules rules;
    rules.newPerDay = 3;
    for (int i = 0; i < 6; ++i) answer(p_, names::board()[size_t(i)], i % 2 ? G::Missed : G::Knew, t0_ + i * 10, rules);
    EXPECT_EQ(metOn(p_, kDay0), 3);
    const NameRecord& fourth = p_.names.at(names::board()[3]);
    EXPECT_FALSE(fourth.metYet()) << "counted, but left to a later day";
    EXPECT_EQ(fourth.missed, 1);
    EXPECT_TRUE(plausible(fourth));
    EXPECT_FALSE(due(fourth, t0_ + 86400 * 9));

    // The next learner's day takes new ones again: a test answer then meets it.
    answer(p_, names::board()[3], G::Knew, startOf(kDay0 + 1) + 60, rules);
    EXPECT_TRUE(p_.names.at(names::board()[3]).metYet());
    EXPECT_EQ(p_.days.at(kDay0), 6);
}

TEST_F(RecordTest, ALapseRelearnsAndAMissAtTheMeetingIsNone) {
    answer(p_, kName, G::Easy, t0_);
    const double learned = r().card.memory->stability;
    const std::int64_t later = r().due + 3600;
    answer(p_, kName, G::Again, later);
    EXPECT_EQ(r().card.phase, Phase::Relearning);
    EXPECT_LT(r().card.memory->stability, learned);
    EXPECT_EQ(r().due, later + 600);
    EXPECT_TRUE(due(r(), later + 600));
    EXPECT_FALSE(due(r(), later + 599));
}

// A Name answered late in the evening is due the next learner's day, which starts at 04:00;
// an answer at 02:00 still belongs to the day before.
TEST_F(RecordTest, TheLearnersDayEndsAtNight) {
    const std::int64_t evening = startOf(kDay0) + 19 * 3600 + 50 * 60;  // 23:50
    answer(p_, kName, G::Easy, evening);
    const int days = fsrs::interval({}, r().card.memory->stability);
    EXPECT_EQ(r().due, startOf(kDay0 + days));
    EXPECT_EQ(r().due - evening, std::int64_t(days - 1) * 86400 + 4 * 3600 + 10 * 60);
    answer(p_, "1-Allah", G::Knew, evening + 2 * 3600 + 10 * 60);  // 02:00
    EXPECT_EQ(p_.days, (std::map<Day, int>{{kDay0, 2}}));

    setDayStart(0);
    EXPECT_EQ(dayOf(evening + 2 * 3600 + 10 * 60), kDay0 + 1) << "at midnight, as the learner may set it";
    setDayStart(kDefaultDayStart);
}

TEST_F(RecordTest, KeepsTheLastFiveAnswersAndWhenItWasFirstAndLastAnswered) {
    const std::vector<Grade> grades = {G::Knew, G::Missed, G::Good, G::Again, G::Hard, G::Easy, G::Missed};
    std::int64_t t = t0_;
    for (Grade g : grades) answer(p_, kName, g, t += 600);
    EXPECT_EQ(r().recent, (std::vector<Grade>{G::Good, G::Again, G::Hard, G::Easy, G::Missed}));
    EXPECT_EQ(r().known, 4);
    EXPECT_EQ(r().missed, 3);
    EXPECT_EQ(r().first, t0_ + 600);
    EXPECT_EQ(r().last, t);
    EXPECT_EQ(p_.days, (std::map<Day, int>{{kDay0, 7}}));
    EXPECT_TRUE(plausible(r()));
}

// A clock set back (by hand, or a device's lost time) must not leave a record this app would
// take for damaged when it reads it back.
TEST_F(RecordTest, AClockSetBackKeepsTheFirstAnswerBeforeTheLast) {
    answer(p_, kName, G::Good, 1709280000);
    answer(p_, kName, G::Missed, 1709280000 - 86400 * 3);
    answer(p_, kName, G::Knew, 1709280000 - 60);
    EXPECT_EQ(r().first, 1709280000 - 86400 * 3);
    EXPECT_EQ(r().last, 1709280000);
    EXPECT_TRUE(plausible(r()));
}

TEST_F(RecordTest, ARecordThisAppCouldNotHaveWrittenIsImplausible) {
    answer(p_, kName, G::Good, t0_);
    answer(p_, kName, G::Good, t0_ + 900);
    const NameRecord good = r();
    ASSERT_TRUE(plausible(good));
    const struct {
        const char* what;
        void (*spoil)(NameRecord&);
    } cases[] = {
        {"neitherMetNorAnswered", [](NameRecord& r) { r = NameRecord{}; }},
        {"negativeCount", [](NameRecord& r) { r.missed = -1; }},
        {"noRecentAnswers", [](NameRecord& r) { r.recent.clear(); }},
        {"moreRecentThanAnswers", [](NameRecord& r) { r.known = 1; }},
        {"tooManyRecent", [](NameRecord& r) { r.known = 9, r.recent.assign(6, G::Good); }},
        {"lastBeforeFirst", [](NameRecord& r) { r.first = r.last + 1; }},
        {"negativeStability", [](NameRecord& r) { r.card.memory->stability = -1; }},
        {"stabilityNaN", [](NameRecord& r) { r.card.memory->stability = std::nan(""); }},
        {"difficultyPastTen", [](NameRecord& r) { r.card.memory->difficulty = 10.5; }},
        {"difficultyBelowOne", [](NameRecord& r) { r.card.memory->difficulty = 0.5; }},
        {"byTheDayWithoutMemory", [](NameRecord& r) { r.card.memory.reset(); }},
        {"newWithAMemory", [](NameRecord& r) { r.card.phase = Phase::New; }},
        {"stepPastAnyStep", [](NameRecord& r) { r.card.step = kMostSteps; }},
        {"negativeDue", [](NameRecord& r) { r.due = -1; }},
        {"dueAfterTheYear9999", [](NameRecord& r) { r.due = kLatestTime + 1; }},
    };
    for (const auto& c : cases) {
        NameRecord spoilt = good;
        c.spoil(spoilt);
        EXPECT_FALSE(plausible(spoilt)) << c.what;
    }
}

// Records of the versions that scheduled by SM-2: what was answered stays, the interval is the
// stability, a larger E-Factor an easier Name, due on the date it was (at the day's start).
TEST_F(RecordTest, AnSm2RecordBecomesAnFsrsCardOnce) {
    const std::int64_t midnight = startOf(kDay0 + 6) - kDefaultDayStart * 60;
    const auto old = [&](int interval, int ease) {
        Sm2Record o{3, 1, {G::Good, G::Missed, G::Good}, t0_ - 86400 * 20, t0_, {2, interval, ease}, midnight};
        return o;
    };
    ASSERT_TRUE(plausible(old(6, 250)));
    const NameRecord r = fromSm2(old(6, 250));
    EXPECT_EQ(r.known, 3);
    EXPECT_EQ(r.missed, 1);
    EXPECT_EQ(r.recent, old(6, 250).recent);
    EXPECT_EQ(r.first, t0_ - 86400 * 20);
    EXPECT_EQ(r.last, t0_);
    EXPECT_EQ(r.met, r.first);
    EXPECT_EQ(r.card.phase, Phase::Review);
    EXPECT_DOUBLE_EQ(r.card.memory->stability, 6);
    EXPECT_EQ(r.due, startOf(kDay0 + 6));
    EXPECT_EQ(fsrs::interval({}, r.card.memory->stability), 6) << "its next wait as it was";
    EXPECT_TRUE(plausible(r));

    double before = 11;
    for (int ease : {130, 170, 210, 250, 290}) {
        const double d = fromSm2(old(6, ease)).card.memory->difficulty;
        EXPECT_LE(d, before) << ease;
        EXPECT_GE(d, fsrs::kLeastDifficulty);
        before = d;
    }
    EXPECT_DOUBLE_EQ(fromSm2(old(0, 250)).card.memory->stability, 1) << "a fresh miss: a day's stability";
    EXPECT_FALSE(plausible(old(6, 129)));
    EXPECT_FALSE(plausible(old(sm2::kLongestInterval + 1, 250)));
}

}  // namespace
}  // namespace esma::progress
