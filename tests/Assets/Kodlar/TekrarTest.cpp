// The review: a new Name met whole, then asked after its step; each grade saying when it brings
// the Name back; a summary of the visit at its end; and the visit's own steps taken back.

#include "Assets/Kodlar/Tekrar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "engine/Engine.h"
#include "engine/Harness.h"
#include "progress/Calendar.h"
#include "progress/Queries.h"

namespace esma {
namespace {

using progress::Grade;

// Times are in seconds. The moment lies well inside a UTC day, so the offsets of a few minutes
// used below stay on the same date, while multiples of kDay move the date alone.
constexpr std::int64_t kDay = 86400, kNoon = 1709287200;  // 2024-03-01, midday UTC
constexpr const char* kAllah = "1-Allah";
constexpr const char* kRahman = "2-Er-Rahman";

// One visit to the review screen, at a fixed time and in a chosen language, driven by taps on
// named objects and read back through what is shown and what the store holds.
struct Review {
    // `before` readies the progress and the process's values, as an earlier sitting left them.
    explicit Review(int lang, const std::function<void(ProgressStore&)>& before = {}) {
        h.store().setInt("Lang", lang);
        h.engine().setNow(kNoon);
        // The process's values are shared, so they are reset first; `before` comes after, because
        // it may set some of them, such as the sound flag or the test's list. Both must precede
        // the opening, which picks the first Name from them.
        process() = Process{};
        if (before) before(host().progress());
        h.open("Tekrar");
        h.frames(2);
    }
    ScreenHost& host() { return h.engine().host(); }
    ProgressStore& progress() { return host().progress(); }
    // A hidden object's right vector shrinks towards zero, and so does that of everything inside
    // it. This therefore tells whether the object can be seen, not merely whether it was itself
    // hidden. The absolute value lets a mirrored object count as shown.
    bool shown(const std::string& path) { return std::abs(host().right(h.find(path)).x) > 0.5f; }
    std::string text(const std::string& path) { return host().text(h.find(path)); }
    std::string picture() { return host().picture(h.find("Resim")).name; }
    void tap(const std::string& path) {
        Vec2 c = h.centre(h.find(path));
        h.tap(c.x, c.y);
        h.frames(2);
    }
    // The grade is the name of its button. The grades appear only once the answer is shown, so
    // Goster has to be tapped first.
    void ask(const char* grade) {
        tap("Goster");
        tap(grade);
    }
    // Every Name met, and every one asked graded `grade`, until nothing is left.
    void finish(const char* grade = "Iyi") {
        // The limit of 60 rounds ends the loop if a grade keeps bringing Names back; the assertion
        // after it then reports that the end was never reached.
        for (int i = 0; i < 60 && !shown("Bos"); ++i)
            if (shown("Anladim")) tap("Anladim");
            else ask(grade);
        ASSERT_TRUE(shown("Bos"));
    }
    // Null for a Name without a record. The pointer leads into the store's own data, so a test
    // that compares before and after must copy the record first.
    const progress::NameRecord* record(const std::string& name) {
        auto r = progress().read().names.find(name);
        return r == progress().read().names.end() ? nullptr : &r->second;
    }
    test::Harness h;
};

// Names answered on the days before: by the day now, each due at noon today.
void byTheDay(ProgressStore& p, std::initializer_list<const char*> names) {
    // The rules are copied, changed in one value and put back, so the others stay as they were.
    progress::Rules none = p.rules();
    none.newPerDay = 0;  // nothing new today, to see the review alone
    p.setRules(none);
    for (const char* name : names) {
        // Easy straight after a meeting skips the steps and waits 8 days, so an answer given 8
        // days before kNoon falls due at kNoon.
        p.meet(name, kNoon - 8 * kDay);
        p.record(name, Grade::Easy, kNoon - 8 * kDay);
    }
}

TEST(Tekrar, ANewNameIsMetWholeThenAskedAfterItsFirstStep) {
    Review r(2);
    EXPECT_EQ(r.picture(), "1-Allah_s") << "a first day brings the first new Names";
    EXPECT_EQ(r.text("Kalan"), "5 left");
    EXPECT_TRUE(r.shown("Yeni"));
    EXPECT_EQ(r.text("Yeni"), "New Name");
    EXPECT_EQ(r.text("Yazilis"), "Allah") << "a first meeting shows it whole, not asks it";
    EXPECT_FALSE(r.text("Anlam").empty());
    EXPECT_FALSE(r.text("Aciklama").empty());
    EXPECT_TRUE(r.shown("Anladim"));
    EXPECT_EQ(r.text("Anladim/Metin"), "Got it");
    for (const char* hidden : {"Goster", "Ipucu", "Tekrarla", "Zor", "Iyi", "Kolay", "GeriAl"})
        EXPECT_FALSE(r.shown(hidden)) << hidden;
    // Showing a new Name writes nothing; the record begins with the tap on Anladim.
    EXPECT_EQ(r.record(kAllah), nullptr);

    r.tap("Anladim");
    ASSERT_NE(r.record(kAllah), nullptr);
    EXPECT_TRUE(r.record(kAllah)->metYet());
    EXPECT_FALSE(r.record(kAllah)->answered()) << "a meeting is no answer";
    EXPECT_EQ(r.picture(), "2-Er-Rahman_s");
    EXPECT_EQ(r.text("Yazilis"), "Ar-Rahman");
    // With the one above, these make five meetings, the whole of the day's new Names.
    for (int i = 0; i < 4; ++i) r.tap("Anladim");

    // All five met, none due for a minute yet: rather than wait, the first is asked ahead of it.
    EXPECT_EQ(r.picture(), "1-Allah_s");
    EXPECT_FALSE(r.shown("Yeni"));
    EXPECT_FALSE(r.shown("Anladim"));
    EXPECT_EQ(r.text("Yazilis"), "") << "asked now: the spelling waits for Show";
    EXPECT_TRUE(r.shown("Goster"));
    EXPECT_TRUE(r.shown("Ipucu"));
    r.tap("Goster");
    EXPECT_EQ(r.text("Yazilis"), "Allah");
    EXPECT_TRUE(r.shown("Iyi"));
    EXPECT_FALSE(r.shown("Goster"));
    EXPECT_FALSE(r.shown("Ipucu")) << "the prompt goes with the answer shown";
    r.tap("Iyi");
    EXPECT_EQ(r.picture(), "2-Er-Rahman_s");
    EXPECT_EQ(r.text("Yazilis"), "") << "the next Name starts hidden again";

    // Four Names are still at their first step and the first is at its second; Good on each takes
    // them all past today.
    r.finish();
    EXPECT_FALSE(r.shown("Goster"));
    EXPECT_EQ(r.text("Bos"), "Nothing to review now. The next Name is due tomorrow.");
    for (const char* name : {kAllah, kRahman, "3-Er-Rahim", "4-El-Melik", "5-El-Kuddus"}) {
        ASSERT_NE(r.record(name), nullptr) << name;
        EXPECT_GE(progress::daysUntilDue(*r.record(name), r.host().now()), 1) << name << " waits for a later day";
    }
    // Still five: finishing the reviews must not bring in a sixth new Name on the same day.
    EXPECT_EQ(r.progress().read().names.size(), 5u);
}

TEST(Tekrar, AFirstMeetingIsSpokenWhenTheSoundIsOn) {
    for (bool ses : {true, false}) {
        Review r(2, [ses](ProgressStore&) { process().ses = ses; });
        // The count runs from the harness's start: 1 for the Name shown at opening and 2 once the
        // next is shown, so the tap adds no sound of its own.
        EXPECT_EQ(r.h.engine().trace().count("sound"), ses ? 1 : 0) << ses;
        r.tap("Anladim");
        EXPECT_EQ(r.h.engine().trace().count("sound"), ses ? 2 : 0) << "the next meeting too";
    }
}

// What a button says is what its grade then does: the wait the Name is next due after.
TEST(Tekrar, EachGradeSaysWhenItBringsTheNameBack) {
    struct Case {
        const char* what;
        std::function<void(ProgressStore&)> before;
    };
    const Case cases[] = {
        {"just met", [](ProgressStore& p) { p.meet(kAllah, kNoon - 120); }},
        {"at its second step",
         [](ProgressStore& p) {
             // Good at 840 seconds ago led to the 10 minute step, which ended 240 seconds ago, so
             // the Name is due and comes up first.
             p.meet(kAllah, kNoon - 900);
             p.record(kAllah, Grade::Good, kNoon - 840);
         }},
        {"by the day", [](ProgressStore& p) { byTheDay(p, {kAllah}); }},
        {"relearning",
         [](ProgressStore& p) {
             byTheDay(p, {kAllah});
             p.record(kAllah, Grade::Again, kNoon - 900);
         }},
    };
    const std::pair<const char*, const char*> buttons[] = {
        {"Tekrarla", "Tekrarla/Sure"}, {"Zor", "Zor/Sure"}, {"Iyi", "Iyi/Sure"}, {"Kolay", "Kolay/Sure"}};
    for (const Case& c : cases)
        for (const auto& [button, sure] : buttons) {
            // A grade changes the record, so each button gets a visit of its own from the same
            // starting state.
            Review r(2, c.before);
            ASSERT_EQ(r.picture(), "1-Allah_s") << c.what;
            r.tap("Goster");
            const std::string said = r.text(sure);
            // Taken before the tap, as the wait on the button was worked out from a moment before
            // the grade was given.
            const std::int64_t now = r.host().now();
            r.tap(button);
            const progress::NameRecord& after = *r.record(kAllah);
            progress::fsrs::Outcome did;
            // Works the wait back out of the stored due time. Adding 30 before dividing rounds to
            // the nearest minute: 601 seconds give 631 / 60, which is 10. A due time on another
            // date is counted in whole days instead.
            if (progress::dayOf(after.due) == progress::dayOf(now)) did.minutes = int((after.due - now + 30) / 60);
            else did.days = int(progress::daysUntilDue(after, now));
            EXPECT_EQ(said, bekleme(names::kEnglish, did)) << c.what << ", " << button;
        }
}

TEST(Tekrar, ANewNamesButtonsSayItsStepsAndEasysDays) {
    Review r(2, [](ProgressStore& p) { p.meet(kAllah, kNoon - 120); });
    r.tap("Goster");
    EXPECT_EQ(r.text("Tekrarla/Sure"), "1 min");
    // (1 + 10) / 2 is 5.5, said as 6.
    EXPECT_EQ(r.text("Zor/Sure"), "6 min") << "halfway between the 1 and 10 minute steps";
    EXPECT_EQ(r.text("Iyi/Sure"), "10 min");
    EXPECT_EQ(r.text("Kolay/Sure"), "8 d");
}

TEST(Tekrar, AWaitIsSaidInAUnitReadAtAGlance) {
    struct Case {
        int minutes, days;
        names::Tongue tongue;
        const char* said;
    };
    // The cases stand on both sides of each change of unit: 59 and 60 minutes, 13 and 14 days, 59
    // and 60 days, 364 and 365 days. Within a unit the number is rounded to the nearest: 150
    // minutes are 2.5 hours, said as 3, and 59 days are 8.4 weeks, said as 8.
    const Case cases[] = {
        {1, 0, names::kEnglish, "1 min"},     {10, 0, names::kEnglish, "10 min"},  {59, 0, names::kEnglish, "59 min"},
        {60, 0, names::kEnglish, "1 h"},      {150, 0, names::kEnglish, "3 h"},    {1440, 0, names::kEnglish, "1 d"},
        {0, 1, names::kEnglish, "1 d"},       {0, 13, names::kEnglish, "13 d"},    {0, 14, names::kEnglish, "2 wk"},
        {0, 59, names::kEnglish, "8 wk"},     {0, 60, names::kEnglish, "2 mo"},    {0, 120, names::kEnglish, "4 mo"},
        {0, 364, names::kEnglish, "12 mo"},   {0, 365, names::kEnglish, "1 y"},    {0, 1000, names::kEnglish, "3 y"},
        {10, 0, names::kTurkish, "10 dk"},    {0, 3, names::kTurkish, "3 gün"},    {0, 21, names::kGerman, "3 Wo."},
        {0, 120, names::tongueOf(5), "4 bulan"}, {10, 0, names::kArabic, "10 د"}, {0, 2, names::kArabic, "2 ي"},
    };
    for (const Case& c : cases) EXPECT_EQ(bekleme(c.tongue, {{}, c.minutes, c.days}), c.said) << c.minutes << " " << c.days;
}

// A "hard" on a Name asked by the day is a longer wait, not a second look today; one still
// learning comes back at its step.
TEST(Tekrar, HardBringsANameBackTodayOnlyWhenItsStepSaysSo) {
    struct Case {
        const char* what;
        std::function<void(ProgressStore&)> before;
        bool backToday;
    };
    const Case cases[] = {
        {"by the day", [](ProgressStore& p) { byTheDay(p, {kAllah}); }, false},
        {"learning", [](ProgressStore& p) { p.meet(kAllah, kNoon - 120); }, true},
    };
    for (const Case& c : cases) {
        Review r(2, [&c](ProgressStore& p) {
            c.before(p);
            // New Names are turned off for both cases; otherwise one would come up after the
            // grade, and the empty screen could not tell whether this Name is coming back.
            progress::Rules none = p.rules();
            none.newPerDay = 0;
            p.setRules(none);
        });
        r.ask("Zor");
        EXPECT_EQ(r.shown("Bos"), !c.backToday) << c.what;
        // The picture counts only while the end is not shown, since it could still be that of the
        // last Name asked.
        EXPECT_EQ(r.picture() == "1-Allah_s" && !r.shown("Bos"), c.backToday) << c.what;
    }
}

TEST(Tekrar, TheEndSumsUpTheVisit) {
    Review r(2);
    EXPECT_FALSE(r.shown("Ozet")) << "nothing done yet";
    r.finish();
    EXPECT_TRUE(r.shown("Ozet"));
    EXPECT_EQ(r.text("Ozet/Baslik"), "Review done");
    EXPECT_EQ(r.text("Ozet/Tekrarlanan"), "Names reviewed: 5") << "a Name asked at each step is one Name";
    EXPECT_EQ(r.text("Ozet/Tanisilan"), "New Names met: 5");
    EXPECT_EQ(r.text("Ozet/Bilinen"), "Names known: 0 of 99");
    EXPECT_EQ(r.text("Bos"), "Nothing to review now. The next Name is due tomorrow.") << "the last line";
}

TEST(Tekrar, TheSummaryCountsTheNamesKnownByNow) {
    Review r(2, [](ProgressStore& p) { byTheDay(p, {kAllah, kRahman}); });
    r.ask("Kolay");
    r.ask("Iyi");
    ASSERT_TRUE(r.shown("Ozet"));
    EXPECT_EQ(r.text("Ozet/Tekrarlanan"), "Names reviewed: 2");
    EXPECT_EQ(r.text("Ozet/Tanisilan"), "New Names met: 0");
    // Worked out from the store, because how many are known depends on the schedule. The check for
    // at least 1 keeps the comparison below from passing on a mere zero.
    const int known = progress::counts(r.progress().read(), r.progress().rules()).of(progress::NameState::Known);
    EXPECT_GE(known, 1) << "two easy answers eight days apart hold for weeks";
    EXPECT_EQ(r.text("Ozet/Bilinen"), "Names known: " + std::to_string(known) + " of 99");
}

TEST(Tekrar, OpenedWithNothingToDoSaysWhenAndNoSummary) {
    Review r(2, [](ProgressStore& p) {
        // Five is the day's number of new Names, so meeting them all leaves none to bring in, and
        // Easy puts each past its steps.
        for (const char* name : {kAllah, kRahman, "3-Er-Rahim", "4-El-Melik", "5-El-Kuddus"}) {
            p.meet(name, kNoon - 120);
            p.record(name, Grade::Easy, kNoon - 60);  // today's new Names, all by the day already
        }
    });
    EXPECT_TRUE(r.shown("Bos"));
    // The store holds answers from today, but the summary and undo go by the steps of this visit,
    // and it has none.
    EXPECT_FALSE(r.shown("Ozet"));
    EXPECT_FALSE(r.shown("GeriAl"));
    // The five graded Easy wait longer than a day; tomorrow's Name is a new one, when the day's
    // count starts again.
    EXPECT_EQ(r.text("Bos"), "Nothing to review now. The next Name is due tomorrow.");
}

TEST(Tekrar, UndoPutsTheLastGradeBackAndTheNameHiddenAgain) {
    Review r(2, [](ProgressStore& p) { byTheDay(p, {kAllah, kRahman}); });
    // A copy, as the grade below changes the record that the pointer leads to.
    const progress::NameRecord before = *r.record(kAllah);
    r.ask("Iyi");
    EXPECT_EQ(r.picture(), "2-Er-Rahman_s");
    EXPECT_NE(*r.record(kAllah), before);
    ASSERT_TRUE(r.shown("GeriAl"));
    EXPECT_EQ(r.text("GeriAl/Metin"), "Undo");

    r.tap("GeriAl");
    EXPECT_EQ(*r.record(kAllah), before) << "as if it had not been answered";
    EXPECT_EQ(r.picture(), "1-Allah_s");
    EXPECT_EQ(r.text("Yazilis"), "") << "asked again, not shown";
    EXPECT_TRUE(r.shown("Goster"));
    EXPECT_EQ(r.text("Kalan"), "2 left");
    EXPECT_FALSE(r.shown("GeriAl")) << "nothing else of this visit to take back";
}

TEST(Tekrar, UndoTakesBackAMeetingAsAFirstMeetingAgain) {
    Review r(2);
    r.tap("Anladim");
    r.tap("Anladim");
    r.tap("GeriAl");
    EXPECT_EQ(r.picture(), "2-Er-Rahman_s");
    EXPECT_TRUE(r.shown("Anladim")) << "met whole again, not asked";
    // Either no record or one not yet met will do here; the comparison with an empty Progress
    // below is the stricter check, once both meetings are taken back.
    EXPECT_FALSE(r.record(kRahman) && r.record(kRahman)->metYet());
    r.tap("GeriAl");
    EXPECT_EQ(r.picture(), "1-Allah_s");
    EXPECT_EQ(r.progress().read(), progress::Progress{}) << "the day's count goes back too";
    EXPECT_EQ(r.text("Kalan"), "5 left");
}

// Undo goes back one step a tap, as far as this visit goes, and its counts go back with it.
TEST(Tekrar, UndoGoesBackAsFarAsThisVisitAndItsCountsWithIt) {
    // Declared before the review, whose constructor runs the lambda that fills it. It is taken
    // after the earlier answers are in place and before the screen opens, so it is the furthest
    // point undo may reach.
    progress::Progress atOpen;
    Review r(2, [&](ProgressStore& p) {
        byTheDay(p, {kAllah, kRahman});
        p.record("12-El-Halik", Grade::Knew, kNoon - 60);  // this run, but not this visit
        atOpen = p.read();
    });
    r.ask("Iyi");
    r.ask("Zor");
    ASSERT_TRUE(r.shown("Ozet"));
    r.tap("GeriAl");
    r.tap("GeriAl");
    EXPECT_EQ(r.progress().read(), atOpen) << "both grades taken back";
    EXPECT_FALSE(r.shown("GeriAl"));
    // Called directly because the button is hidden by now and a tap could not show that the method
    // itself stops at the start of the visit.
    r.host().component<Tekrar>(r.h.find("Tekrar"))->GeriAl();  // even asked for, nothing further
    r.h.frames(2);
    EXPECT_EQ(r.progress().read(), atOpen) << "the earlier answer stays";
    EXPECT_EQ(r.picture(), "1-Allah_s");

    r.ask("Kolay");
    r.ask("Kolay");
    ASSERT_TRUE(r.shown("Ozet"));
    EXPECT_EQ(r.text("Ozet/Tekrarlanan"), "Names reviewed: 2") << "not four: the grades taken back are gone";
}

// The test's list has no schedule: a miss waits at its end, and a Name not met yet is met.
TEST(Tekrar, ATestsMissedNamesAgainComesBackAtTheEnd) {
    Review r(2, [](ProgressStore& p) {
        p.meet(kAllah, kNoon - 900);
        p.meet(kRahman, kNoon - 900);
        // The list takes the place of the schedule. It runs 1, 2, 3; Again moves 1 behind 3, Good
        // drops 2, and meeting 3 drops it without a question, which leaves 1.
        process().tekrarListesi = {kAllah, kRahman, "3-Er-Rahim"};
    });
    EXPECT_EQ(r.text("Kalan"), "3 left");
    r.ask("Tekrarla");
    EXPECT_EQ(r.picture(), "2-Er-Rahman_s");
    r.ask("Iyi");
    EXPECT_EQ(r.picture(), "3-Er-Rahim_s");
    EXPECT_TRUE(r.shown("Anladim")) << "never met: shown whole";
    r.tap("Anladim");
    EXPECT_EQ(r.picture(), "1-Allah_s") << "the miss, at the end";
    // Taking back the meeting must put 3 in front again and keep the missed 1 behind it, or the
    // rest of the list would come in another order.
    r.tap("GeriAl");
    EXPECT_EQ(r.picture(), "3-Er-Rahim_s");
    r.tap("Anladim");
    r.ask("Iyi");
    EXPECT_TRUE(r.shown("Bos"));
    // Name 1 was asked twice and Name 2 once, which makes two Names. Name 3 was met, taken back
    // and met again, and counts as one meeting.
    EXPECT_EQ(r.text("Ozet/Tekrarlanan"), "Names reviewed: 2");
    EXPECT_EQ(r.text("Ozet/Tanisilan"), "New Names met: 1");
}

// The screen is "Tekrar" in Turkish; its again button says something else.
TEST(Tekrar, InTurkishTheAgainButtonIsNotTheScreensName) {
    Review r(1);
    EXPECT_EQ(r.text("Baslik"), "Tekrar");
    EXPECT_EQ(r.text("Tekrarla/Metin"), "Yeniden");
    EXPECT_EQ(r.text("Anladim/Metin"), "Anladım");
}

TEST(Tekrar, InArabicShowsTheArabicWithoutALatinLetterRightToLeft) {
    // Met beforehand, so that it is asked rather than shown whole; only then do the grades and
    // their waits appear.
    Review r(3, [](ProgressStore& p) { p.meet(kAllah, kNoon - 120); });
    r.tap("Goster");
    EXPECT_EQ(r.text("Yazilis"), "اللّٰه");
    for (const char* label : {"Yazilis", "Anlam", "Aciklama", "Kalan", "Tekrarla/Sure", "Zor/Sure", "Iyi/Sure", "Kolay/Sure", "GeriAl/Metin"})
        for (char c : r.text(label)) EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(c))) << label;
    EXPECT_EQ(r.text("Iyi/Sure"), "10 د");
    auto x = [&](const char* path) { return r.h.centre(r.h.find(path)).x; };
    EXPECT_GT(x("Tekrarla"), x("Zor")) << "again is read first, on the right";
    EXPECT_GT(x("Iyi"), x("Kolay"));
    // The buttons change sides but what is inside them does not: a wait mirrored along with its
    // button would be moved twice and leave its centre.
    EXPECT_FLOAT_EQ(x("Tekrarla/Sure"), x("Tekrarla")) << "a wait stays under its own word";
}

}  // namespace
}  // namespace esma
