// The answers on the recall tests: asked when a hidden Name comes to the front, kept for that
// Name on a tap and never without one, said by a mark, undone while the Name is in front,
// counted on the screen, summed up after all 99 or when the round is ended, and kept so that
// a relaunch can go on with the round.

#include "Assets/Kodlar/TestCevabi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Assets/Kodlar/Process.h"
#include "engine/Engine.h"
#include "engine/Harness.h"

namespace esma {
namespace {

constexpr std::int64_t kNoon = 1709287200;  // 2024-03-01, midday UTC

struct Round {
    // A round over a range of Names, all 99 unless said: the buttons' order, 1 to 6.
    explicit Round(const std::string& test, int lang = 2, int range = 5) {
        h.store().setInt("Lang", lang);
        h.engine().setNow(kNoon);
        h.open(test);
        h.frames(2);
        if (range) tap("Aralik/Aralik" + std::to_string(range));
    }
    ScreenHost& host() { return h.engine().host(); }
    bool shown(const std::string& path) { return std::abs(host().right(h.find(path)).x) > 0.5f; }
    void turn() {
        h.press(800, 700);
        for (int i = 1; i <= 4; ++i) h.move(800, 700 + 50 * i);
        h.release();
        h.frames(2);
    }
    void tap(const std::string& path) {
        Vec2 c = h.centre(h.find(path));
        h.tap(c.x, c.y);
        h.frames(2);
    }
    // Turns until the buttons ask for a Name; the number of turns it took.
    int turnUntilAsked() {
        for (int turns = 1; turns <= 12; ++turns) {
            turn();
            if (shown("Bildim")) return turns;
        }
        return 0;
    }
    const progress::NameRecord* record(const std::string& name) {
        const auto& names = host().progress().read().names;
        auto it = names.find(name);
        return it == names.end() ? nullptr : &it->second;
    }
    // Turns on, answering each Name asked, until the summary; a range of ten takes twelve at most.
    void playToSummary(const char* answer) {
        for (int turns = 0; turns < 12 && !shown("Ozet"); ++turns) {
            turn();
            if (shown("Bildim")) tap(answer);
        }
        EXPECT_TRUE(shown("Ozet"));
    }
    std::string front() { return host().text(h.find("Kart/Yazilis")); }
    std::string text(const std::string& path) { return host().text(h.find(path)); }

    test::Harness h;
};

// A round over a range: the wheel turns to just before it, only its Names are hidden and
// asked, and the summary comes once its last has gone by; the range is kept for the next.
TEST(TestCevabi, ARoundOverARangeAsksOnlyItsNames) {
    Round r("ZorTest", 2, 3);  // 34 to 66
    EXPECT_EQ(r.front(), "Al-Halim") << "33, the Name before the range";
    EXPECT_FALSE(r.shown("Aralik"));
    EXPECT_EQ(r.h.store().getInt("Aralik"), 3);
    std::set<std::string> asked;
    for (int turn = 0; turn < 33; ++turn) {
        r.turn();
        if (!r.shown("Bildim")) continue;
        asked.insert(r.front());
        r.tap("Bildim");
    }
    EXPECT_EQ(asked.size(), 33u) << "every Name of the range, on the hard test";
    EXPECT_EQ(r.front(), "Al-Maajid") << "66, the range's last";
    EXPECT_FALSE(r.shown("Ozet"));
    r.turn();
    EXPECT_FALSE(r.shown("Bildim")) << "67 is past the range: shown, not asked";
    ASSERT_TRUE(r.shown("Ozet"));
    EXPECT_EQ(r.text("Ozet/Skor"), "You knew 33 of 33; 0 not yet");
    r.tap("Ozet/OzetDevam");
    EXPECT_TRUE(r.shown("Aralik")) << "the next round asks its range again";
    EXPECT_TRUE(r.shown("Aralik/Aralik3/Isaret")) << "the one picked before is marked";
}

TEST(TestCevabi, AnAnswerIsSaidByAMarkAndWordsAsWellAsByAColour) {
    const struct {
        const char* button;
        const char* words;
        const char* mark;
    } cases[] = {{"Bildim", "You knew it: ", "dogru_isareti"}, {"Bilemedim", "Not yet: ", "yanlis_isareti"}};
    Color seen[2];
    for (int i = 0; i < 2; ++i) {
        Round r("KolayTest");
        ASSERT_GT(r.turnUntilAsked(), 0);
        const std::string asked = r.front();
        r.tap(cases[i].button);
        ASSERT_TRUE(r.shown("Sonuc"));
        EXPECT_EQ(r.text("Sonuc/Metin"), cases[i].words + asked);
        EXPECT_EQ(r.host().picture(r.h.find("Sonuc/Isaret")).name, cases[i].mark);
        seen[i] = r.h.find("Sonuc")->image->color;
        r.h.frames(150);
        EXPECT_FALSE(r.shown("Sonuc")) << "said for a moment";
        EXPECT_TRUE(r.shown("Yukari"));
    }
    EXPECT_NE(seen[0].r, seen[1].r);
}

TEST(TestCevabi, AnAnswerIsUndoneWhileTheNameIsInFrontAndAskedAgain) {
    Round r("KolayTest");
    ASSERT_GT(r.turnUntilAsked(), 0);
    const std::string asked = r.front();
    EXPECT_FALSE(r.shown("GeriAl")) << "nothing to take back yet";
    r.tap("Bildim");
    ASSERT_TRUE(r.shown("GeriAl"));
    r.tap("GeriAl");
    EXPECT_TRUE(r.host().progress().read().names.empty()) << "taken back from the progress too";
    EXPECT_EQ(r.text("Sayim"), "Knew: 0 · Not yet: 0");
    EXPECT_TRUE(r.shown("Bildim")) << "asked again";
    EXPECT_FALSE(r.shown("GeriAl"));
    r.tap("Bilemedim");
    EXPECT_EQ(r.record(r.host().progress().read().names.begin()->first)->missed, 1);
    r.turn();
    EXPECT_FALSE(r.shown("GeriAl")) << "once the Name has gone on, the answer stays";
}

TEST(TestCevabi, ARoundEndedEarlySumsUpWhatWasAnsweredAndSkipped) {
    Round r("KolayTest");
    ASSERT_GT(r.turnUntilAsked(), 0);
    r.tap("Bildim");
    ASSERT_GT(r.turnUntilAsked(), 0);
    const std::string skipped = r.front();
    ASSERT_GT(r.turnUntilAsked(), 0);  // turned on without an answer
    const std::string missed = r.front();
    r.tap("Bilemedim");
    r.tap("Bitir");
    ASSERT_TRUE(r.shown("Ozet"));
    EXPECT_EQ(r.text("Ozet/Skor"), "You knew 1 of 2; 1 not yet");
    EXPECT_EQ(r.text("Ozet/Liste"), missed);
    EXPECT_EQ(r.text("Ozet/Atlanan"), "Skipped: " + skipped) << "apart from the missed";
    EXPECT_EQ(r.host().store().getText("TestTuru"), "") << "a round summed up is not offered again";
}

// A second round over the first ten starts where the first did, not where that one stopped.
TEST(TestCevabi, ARoundAfterAnotherStartsAtItsRangeToo) {
    Round r("KolayTest", 2, 1);  // 1 to 10
    r.playToSummary("Bilemedim");
    r.tap("Ozet/OzetDevam");
    r.tap("Aralik/Aralik1");
    EXPECT_EQ(r.front(), "As-Sabur") << "the Name before the range";
    r.turn();
    EXPECT_EQ(r.front(), "Allah");
    r.playToSummary("Bildim");
    EXPECT_EQ(r.text("Ozet/Skor"), "You knew 3 of 3; 0 not yet") << "the summary comes past the tenth";
}

// "Devam" stands alone in the middle of a summary with nothing missed, and goes back beside
// the review of the missed in the next round's summary that has some.
TEST(TestCevabi, EachSummaryLaysOutItsOwnButtons) {
    Round r("OrtaTest", 2, 1);
    r.playToSummary("Bildim");
    EXPECT_FALSE(r.shown("Ozet/OzetTekrar"));
    EXPECT_NEAR(r.h.centre(r.h.find("Ozet/OzetDevam")).x, 540, 1) << "alone, in the middle";
    r.tap("Ozet/OzetDevam");
    r.tap("Aralik/Aralik1");
    r.playToSummary("Bilemedim");
    ASSERT_TRUE(r.shown("Ozet/OzetTekrar"));
    const float apart = std::abs(r.h.centre(r.h.find("Ozet/OzetDevam")).x - r.h.centre(r.h.find("Ozet/OzetTekrar")).x);
    EXPECT_GE(apart, r.h.find("Ozet/OzetDevam")->size.x) << "side by side, not one on the other";
}

// A round is kept as it goes: a relaunch offers to go on, at the Name it stopped at, with its
// tally; or to start afresh. What is not a round of ours is not offered.
TEST(TestCevabi, ARoundLeftUnfinishedGoesOnAfterARelaunch) {
    std::string stored, stoppedAt;
    {
        Round r("OrtaTest");
        ASSERT_GT(r.turnUntilAsked(), 0);
        r.tap("Bildim");
        ASSERT_GT(r.turnUntilAsked(), 0);
        r.tap("Bilemedim");
        r.turn();
        stoppedAt = r.front();
        stored = r.host().store().getText("TestTuru");
        ASSERT_EQ(stored.rfind("OrtaTest;", 0), 0u) << stored;
    }
    const struct {
        const char* what;
        std::string text;
        bool offered;
    } cases[] = {{"itsOwn", stored, true},
                 {"anotherTests", "ZorTest" + stored.substr(8), false},
                 {"notANumber", "OrtaTest;x;;;;", false},
                 {"aNamePast99", "OrtaTest;100;3;;;1", false},
                 {"cutShort", stored.substr(0, stored.find(';', 9)), false}};
    for (const auto& c : cases) {
        Round r("OrtaTest");
        r.host().store().setText("TestTuru", c.text);
        r.h.open("OrtaTest");
        r.h.frames(2);
        EXPECT_EQ(r.shown("Surdur"), c.offered) << c.what;
        if (!c.offered) continue;
        EXPECT_NE(r.text("Surdur/Metin").find(stoppedAt), std::string::npos) << r.text("Surdur/Metin");
        r.tap("Surdur/Devam");
        EXPECT_FALSE(r.shown("Surdur"));
        EXPECT_EQ(r.front(), stoppedAt) << "the wheel turned to where it stopped";
        EXPECT_EQ(r.text("Sayim"), "Knew: 1 · Not yet: 1");
        EXPECT_FALSE(r.shown("Bildim")) << "the Name it stopped at was asked before";
        ASSERT_GT(r.turnUntilAsked(), 0);
        r.tap("Bildim");
        EXPECT_EQ(r.text("Sayim"), "Knew: 2 · Not yet: 1");
    }
    Round fresh("OrtaTest");
    fresh.host().store().setText("TestTuru", stored);
    fresh.h.open("OrtaTest");
    fresh.h.frames(2);
    fresh.tap("Surdur/Yeni");
    EXPECT_FALSE(fresh.shown("Surdur"));
    EXPECT_EQ(fresh.host().store().getText("TestTuru"), "");
    EXPECT_EQ(fresh.text("Sayim"), "Knew: 0 · Not yet: 0");
}

TEST(TestCevabi, AsksOnlyWhenAHiddenNameIsShownAndKeepsTheAnswerTapped) {
    Round r("KolayTest");
    EXPECT_FALSE(r.shown("Bildim")) << "Name 1 was never hidden";
    EXPECT_FALSE(r.shown("Bilemedim"));
    EXPECT_TRUE(r.shown("Yukari"));
    ASSERT_GT(r.turnUntilAsked(), 0);
    EXPECT_TRUE(r.shown("Bilemedim"));
    EXPECT_FALSE(r.shown("Yukari")) << "the swipe hint makes room for the answers";
    const std::string asked = r.host().text(r.h.find("Kart/Yazilis"));
    r.tap("Bildim");
    EXPECT_FALSE(r.shown("Bildim"));
    EXPECT_EQ(r.host().text(r.h.find("Sayim")), "Knew: 1 · Not yet: 0");
    const auto& names = r.host().progress().read().names;
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names.begin()->second.known, 1) << asked;

    // Turned on without a tap: nothing is kept, and the buttons go.
    ASSERT_GT(r.turnUntilAsked(), 0);
    r.turn();
    EXPECT_FALSE(r.shown("Bildim"));
    EXPECT_EQ(r.host().progress().read().names.size(), 1u);

    ASSERT_GT(r.turnUntilAsked(), 0);
    r.tap("Bilemedim");
    EXPECT_EQ(r.host().text(r.h.find("Sayim")), "Knew: 1 · Not yet: 1");
    EXPECT_EQ(r.host().progress().read().names.size(), 2u);
}

TEST(TestCevabi, EveryNameIsAskedOnTheHardTestAndTheRoundEndsWithItsScore) {
    Round r("ZorTest", 1);
    int asked = 0;
    for (int turn = 0; turn < 98; ++turn) {
        r.turn();
        if (!r.shown("Bildim")) continue;
        ++asked;
        r.tap(asked % 10 == 0 ? "Bildim" : "Bilemedim");
    }
    EXPECT_GE(asked, 90) << "every Name but the first few is hidden on the hard test";
    EXPECT_FALSE(r.shown("Ozet")) << "Name 99 is in front: the round is not over yet";
    r.turn();
    ASSERT_TRUE(r.shown("Ozet"));
    const int known = asked / 10, missed = asked - known;
    EXPECT_EQ(r.host().text(r.h.find("Ozet/Skor")), std::to_string(asked) + " cevaptan " + std::to_string(known) +
                                                       " bildiniz, " + std::to_string(missed) + " bilemediniz");
    EXPECT_NE(r.host().text(r.h.find("Ozet/Liste")).find("El-"), std::string::npos) << "the missed Names, spelled";
    EXPECT_TRUE(r.shown("Ozet/OzetTekrar"));

    r.tap("Ozet/OzetTekrar");
    r.h.frames(2);
    EXPECT_EQ(r.h.engine().screen()->name(), "Tekrar");
    EXPECT_EQ(r.host().text(r.h.find("Kalan")), "Kalan: " + std::to_string(missed)) << "just the missed ones";
}

}  // namespace
}  // namespace esma
