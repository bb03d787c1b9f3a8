// The practice on its screen: the range kept and marked, a round of ten to its score, every
// answer once in the progress however often it is tapped, the missed Names handed to the
// review, the Names met or the first ten in their place, the recitation with the sound on and
// off, and an Arabic reader's round.

#include "Assets/Kodlar/Alistirma.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Kodlar/Process.h"
#include "engine/Engine.h"
#include "engine/Harness.h"
#include "names/Names.h"

namespace esma {
namespace {

constexpr std::int64_t kNoon = 1709287200;  // 2024-03-01, midday UTC

// One practice screen, opened and ready to tap, with short ways to read and press it. The
// language, the range and the clock are set before the screen is opened, so that it starts with
// them. Objects are looked up by path at each call, so the helpers still work after another screen
// is opened.
struct Practice {
    explicit Practice(int lang = 2, std::optional<std::int64_t> stored = std::nullopt) {
        // This state is shared and outlives a test: the recitation test ends with the sound off,
        // which would silence the next one without this reset.
        process() = Process{};
        // Set after the reset, which would wipe it. With the seed fixed, a test plays the same
        // round at every run.
        process().alistirmaTohumu = 7;
        h.store().setInt("Lang", lang);
        // Left unwritten when nothing is given, so a test can tell a range never stored from one
        // stored with an odd value.
        if (stored) h.store().setInt("Aralik", *stored);
        h.engine().setNow(kNoon);
        h.open("Alistirma");
        h.frames(2);
    }
    ScreenHost& host() { return h.engine().host(); }
    Alistirma& a() { return *host().component<Alistirma>(h.find("Alistirma")); }
    // Hidden objects are not removed but turned edge-on about the vertical axis, which brings this
    // value near 0; facing the viewer it is 1. The absolute value counts a mirrored object as
    // shown too.
    bool shown(const std::string& path) { return std::abs(host().right(h.find(path)).x) > 0.5f; }
    std::string text(const std::string& path) { return host().text(h.find(path)); }
    std::string picture(const std::string& path) { return host().picture(h.find(path)).name; }
    // Null means the progress holds nothing for the Name, which differs from a record whose counts
    // are 0.
    const progress::NameRecord* record(const std::string& name) {
        const auto& names = host().progress().read().names;
        auto r = names.find(name);
        return r == names.end() ? nullptr : &r->second;
    }
    int traced(const std::string& kind) { return h.engine().trace().count(kind); }
    // Presses the middle of the object as a finger would, so whatever lies there takes the tap;
    // the two frames let its effect reach the screen before anything is read.
    void tap(const std::string& path) {
        Vec2 c = h.centre(h.find(path));
        h.tap(c.x, c.y);
        h.frames(2);
    }
    // Counts sixty frames to the second, rounds up and adds one, so the wait never falls short:
    // 1.5 seconds gives 91 frames.
    void wait(double seconds) { h.frames(int(std::ceil(seconds * 60)) + 1); }
    std::string choice(int n) { return "Soru/Secenek" + std::to_string(n); }
    // The choice that answers the question as asked: the right one, or the one after it.
    void answer(bool right) { tap(choice(right ? a().dogru : a().dogru % 4 + 1)); }
    // Each question answered right but those listed; past the feedback of each.
    std::vector<std::string> play(std::set<int> wrong = {}) {
        std::vector<std::string> missed;
        // Ends when the round leaves its questions for the summary, so it works for a round of any
        // length.
        while (a().gorunum == "soru") {
            const bool right = !wrong.count(a().soru);
            // The Name is read before the answer is given, because after the wait `cevap` already
            // belongs to the next question.
            if (!right) missed.push_back(a().cevap);
            answer(right);
            // The wrong answer's time is waited out after right answers too. That relies on it
            // being no shorter than the right answer's; otherwise the next turn would tap a
            // question already answered.
            wait(a().yanlisSuresi);
        }
        return missed;
    }
    test::Harness h;
};

TEST(Alistirma, TheRangeKeptIsMarkedByATickAndAPickIsKept) {
    // Stored values from 1 to 6 name a button. A missing one, or one outside that span such as 99
    // or -2, falls back to button 5.
    const struct {
        std::optional<std::int64_t> stored;
        int marked;  // the button, 1 to 6
    } cases[] = {{std::nullopt, 5}, {3, 3}, {6, 6}, {99, 5}, {-2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "unset");
        Practice p(2, c.stored);
        EXPECT_EQ(p.a().gorunum, "secim");
        EXPECT_FALSE(p.shown("Soru"));
        for (int i = 1; i <= 6; ++i) {
            const std::string b = "Secim/Aralik" + std::to_string(i);
            // Each button is compared, not just the marked one, so a second tick left on another
            // range fails as well.
            EXPECT_EQ(p.shown(b + "/Isaret"), i == c.marked) << b;
            EXPECT_EQ(p.picture(b), i == c.marked ? "buton_secili" : "buton") << b;
        }
    }
    Practice p(2);
    EXPECT_EQ(p.text("Secim/Aralik3/Baslik"), "34–66");
    EXPECT_EQ(p.text("Secim/Aralik6/Aciklama"), "None yet: the first ten for now");
    p.tap("Secim/Aralik4");
    EXPECT_EQ(p.h.store().getInt("Aralik"), 4);
    EXPECT_EQ(p.a().gorunum, "soru");
    EXPECT_TRUE(p.shown("Soru"));
    EXPECT_FALSE(p.shown("Secim"));
    EXPECT_EQ(p.text("Soru/Sayac"), "Question 1 of 10");
    // Button 3 ends at the 66th Name, so button 4 starts at the 67th, which is index 66 when
    // counted from 0.
    for (const std::string& asked : {p.a().cevap}) EXPECT_GE(names::indexOf(names::board(), asked), 66) << asked;
}

TEST(Alistirma, ARoundOfTenEndsInItsScoreAndTheNamesMissed) {
    Practice p(2);
    p.tap("Secim/Aralik5");
    std::set<std::string> asked;
    std::string missed;
    int recorded = 0;
    while (p.a().gorunum == "soru") {
        const int n = p.a().soru;
        EXPECT_EQ(p.text("Soru/Sayac"), "Question " + std::to_string(n) + " of 10");
        // Kept now, since the checks after the tap need the Name that was asked and the wait at
        // the end of the loop brings the next one.
        const std::string name = p.a().cevap;
        asked.insert(name);
        // Three misses in ten make the 7 / 10 expected of the summary; they are spread out so that
        // the list of missed Names also proves its order.
        const bool right = n != 2 && n != 5 && n != 9;
        if (!right) missed += (missed.empty() ? "" : ", ") + names::entryFor(name)->spelling(names::kEnglish);
        p.answer(right);
        // The count grows by exactly one at each turn, so an answer written twice fails here, and
        // so does one held back until the round ends.
        EXPECT_EQ(p.traced("progress"), ++recorded) << "each tap kept as it is made";
        ASSERT_NE(p.record(name), nullptr);
        // The exact 1 and 0 hold because the progress starts empty and a round asks no Name twice.
        EXPECT_EQ(p.record(name)->known, right ? 1 : 0) << name;
        EXPECT_EQ(p.record(name)->missed, right ? 0 : 1) << name;
        EXPECT_TRUE(p.shown(right ? "Soru/SonucDogru" : "Soru/SonucYanlis"));
        EXPECT_FALSE(p.shown(right ? "Soru/SonucYanlis" : "Soru/SonucDogru"));
        // Must pick as Practice::answer does: the right choice, or the one after it, with 4
        // wrapping round to 1.
        const int chosen = right ? p.a().dogru : p.a().dogru % 4 + 1;
        EXPECT_EQ(p.picture(p.choice(chosen) + "/Isaret"), right ? "dogru_isareti" : "yanlis_isareti");
        EXPECT_EQ(p.picture(p.choice(chosen)), right ? "buton_dogru" : "buton_yanlis");
        // Checked after wrong answers too, when two choices carry a mark: the one tapped and the
        // right one.
        EXPECT_TRUE(p.shown(p.choice(p.a().dogru) + "/Isaret")) << "the right one is shown";
        EXPECT_EQ(p.text("Soru/CevapIsim"), names::entryFor(name)->spelling(names::kEnglish));
        EXPECT_EQ(p.text("Soru/CevapAnlam"), names::entryFor(name)->meaning[names::kEnglish]);
        p.wait(p.a().yanlisSuresi);
    }
    EXPECT_EQ(asked.size(), 10u);
    EXPECT_EQ(p.a().gorunum, "ozet");
    EXPECT_TRUE(p.shown("Ozet"));
    EXPECT_EQ(p.text("Ozet/Skor"), "7 / 10");
    EXPECT_EQ(p.text("Ozet/YanlisBaslik"), "The ones you missed");
    EXPECT_EQ(p.text("Ozet/YanlisListe"), missed) << "by their spellings, in the order asked";
    EXPECT_TRUE(p.shown("Ozet/Gozden"));

    p.tap("Ozet/Yeniden");
    EXPECT_EQ(p.a().gorunum, "soru") << "another round over the same Names";
    EXPECT_EQ(p.a().soru, 1);
    // The score starts again from 0; carried over, the 7 of the first round would make the next
    // one end at 17.
    EXPECT_EQ(p.a().bilinen, 0);
    p.play();
    EXPECT_EQ(p.text("Ozet/Skor"), "10 / 10");
    EXPECT_EQ(p.text("Ozet/YanlisBaslik"), "All correct!");
    EXPECT_FALSE(p.shown("Ozet/Gozden")) << "nothing to review";
    p.tap("Ozet/BaskaIsimler");
    EXPECT_EQ(p.a().gorunum, "secim");
}

// Its summary's way out leads where its back button does: to the menu it was opened from.
TEST(Alistirma, TheSummaryLeadsBackToTheMenuThePracticeWasOpenedFrom) {
    for (bool fromTests : {false, true}) {
        // Language 4 is German, hence the menu names expected below. A new practice for each turn
        // also clears the flag set by the turn before.
        Practice p(4);
        // Set after the constructor, which resets this state. It still counts, because the flag is
        // read when the way out is tapped, not when the screen opens.
        process().alistirmaTestten = fromTests;
        p.tap("Secim/Aralik1");
        p.play({3});
        p.tap("Ozet/Menu");
        EXPECT_EQ(p.h.screen().name(), fromTests ? "TestSecenekleriAlmanca" : "EzberlemeModulleriAlmanca");
    }
}

// However it is tapped, a question takes one answer: a second tap, a tap on another choice
// while the answer is shown, or a tap on a choice that is put away.
TEST(Alistirma, AQuestionIsAnsweredOnceHoweverOftenItIsTapped) {
    Practice p(2);
    p.tap("Secim/Aralik1");
    const std::string name = p.a().cevap;
    const int right = p.a().dogru;
    p.tap(p.choice(right));
    p.tap(p.choice(right));
    p.tap(p.choice(right % 4 + 1));
    // Half the time lands inside the feedback, so the tap that follows meets an answered question
    // still on show.
    p.wait(p.a().dogruSuresi / 2);
    p.tap(p.choice(right % 4 + 1));
    EXPECT_EQ(p.traced("progress"), 1);
    EXPECT_EQ(p.record(name)->known, 1);
    EXPECT_EQ(p.record(name)->missed, 0);
    EXPECT_EQ(p.a().soru, 1) << "the feedback stays its time";
    EXPECT_EQ(p.a().bilinen, 1);
    // A full feedback time more, on top of the half already waited, is sure to pass its end. Had
    // the extra taps restarted or skipped the feedback, the question number here or above would be
    // off.
    p.wait(p.a().dogruSuresi);
    EXPECT_EQ(p.a().soru, 2);
    EXPECT_FALSE(p.a().yanitlandi);
    EXPECT_FALSE(p.shown(p.choice(right) + "/Isaret")) << "the next question starts unmarked";
}

TEST(Alistirma, TheNamesMissedAreHandedToTheReview) {
    Practice p(2);
    p.tap("Secim/Aralik2");
    const std::vector<std::string> missed = p.play({1, 4});
    // Stops the test here when the count is wrong, as missed[0] is read further down.
    ASSERT_EQ(missed.size(), 2u);
    p.tap("Ozet/Gozden");
    p.h.frames(2);
    EXPECT_EQ(p.h.screen().name(), "Tekrar");
    // The review begins with the Name missed first, which play() returns at the front of its list.
    EXPECT_EQ(p.host().picture(p.h.find("Resim")).name, names::wheelPicture(missed[0]));
    EXPECT_EQ(p.host().text(p.h.find("Kalan")), "2 left") << "just the two missed";
}

TEST(Alistirma, TheNamesMetAreAskedOrTheFirstTenWithAWordWhenNoneAre) {
    {
        Practice p(2);
        p.tap("Secim/Aralik6");
        EXPECT_EQ(p.text("Soru/Yedek"), "You have not met any Names yet: this round is 1–10");
        EXPECT_EQ(p.h.store().getInt("Aralik"), 6) << "kept as picked: met Names count as soon as there are some";
        // Numbers and not places are collected: the ten may come in any order, but each of 1 to 10
        // has to be asked.
        std::set<int> asked;
        while (p.a().gorunum == "soru") {
            asked.insert(names::entryFor(p.a().cevap)->number);
            p.answer(true);
            p.wait(p.a().dogruSuresi);
        }
        EXPECT_EQ(asked, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
    Practice p(2, 6);
    // Met only after the screen has opened, so it is opened again below to count them.
    for (const char* name : {"30-El-Adl", "61-El-Muhyi", "95-El-Bedi"}) p.host().progress().meet(name, kNoon);
    p.h.open("Alistirma");
    p.h.frames(2);
    EXPECT_EQ(p.text("Secim/Aralik6/Aciklama"), "3 so far");
    p.tap("Secim/Aralik6");
    EXPECT_EQ(p.text("Soru/Yedek"), "");
    EXPECT_EQ(p.a().soruSayisi, 3) << "a range of three asks three";
    std::set<std::string> asked;
    while (p.a().gorunum == "soru") {
        asked.insert(p.a().cevap);
        // Which label a choice fills depends on the kind of question; the rule is only that no
        // choice has both its spelling and its meaning blank.
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(p.text(p.choice(i) + "/Yazilis").empty() && p.text(p.choice(i) + "/Metin").empty());
        p.answer(true);
        p.wait(p.a().dogruSuresi);
    }
    EXPECT_EQ(asked, (std::set<std::string>{"30-El-Adl", "61-El-Muhyi", "95-El-Bedi"}));
    EXPECT_EQ(p.text("Ozet/Skor"), "3 / 3");
}

// Plays until a question of the kind comes; false when none does in the round.
bool until(Practice& p, const char* kind) {
    // Stops before answering the question it looks for, so the caller finds it still open.
    while (p.a().gorunum == "soru" && p.a().tur != kind) {
        p.answer(true);
        p.wait(p.a().dogruSuresi);
    }
    return p.a().tur == kind;
}

TEST(Alistirma, TheRecitationIsHeardAgainOnATapAndTheScreenSaysWhenTheSoundIsOff) {
    Practice p(2);
    p.h.engine().trace().mark();
    p.tap("Secim/Aralik5");
    // A round of ten asks each kind at least three times, so a recitation question is sure to
    // come.
    ASSERT_TRUE(until(p, "ses"));
    const std::string voice = names::sound(p.a().cevap);
    // Exact counts work because a Name is asked once in a round: earlier questions played other
    // recitations and add nothing to this one.
    EXPECT_EQ(p.h.engine().trace().count("sound", voice), 1) << "played as it is asked";
    EXPECT_TRUE(p.shown("Soru/Dinle"));
    EXPECT_TRUE(p.shown("Soru/DinleYazisi"));
    EXPECT_FALSE(p.shown("Soru/SesKapali"));
    p.tap("Soru/Dinle");
    EXPECT_EQ(p.h.engine().trace().count("sound", voice), 2);

    p.tap("Hoparlor");
    ASSERT_FALSE(process().ses);
    EXPECT_TRUE(p.shown("Soru/SesKapali")) << "said on the screen";
    EXPECT_FALSE(p.shown("Soru/DinleYazisi"));
    EXPECT_EQ(p.picture("Soru/Dinle"), "hoparlor_kapali");
    p.tap("Soru/Dinle");
    // Still 2, the same as before the sound went off: the tap is not stored up to play later, or
    // the next count would be 4.
    EXPECT_EQ(p.h.engine().trace().count("sound", voice), 2) << "silent while the sound is off";
    p.tap("Hoparlor");
    EXPECT_EQ(p.h.engine().trace().count("sound", voice), 3) << "heard as soon as it is turned on";
    EXPECT_FALSE(p.shown("Soru/SesKapali"));

    // Off once more, so that the answer below is given without sound.
    p.tap("Hoparlor");
    const std::string name = p.a().cevap;
    p.answer(true);
    EXPECT_EQ(p.record(name)->known, 1) << "answered with the sound off too";
}

TEST(Alistirma, AnArabicReaderIsAskedInArabicAloneWithTheMarksMirrored) {
    Practice p(3);
    // The title stands to the left of the accent, the mirror of a left-to-right layout. Only their
    // order is compared, so the exact places may change.
    EXPECT_LT(p.h.centre(p.h.find("Secim/Aralik1/Baslik")).x, p.h.centre(p.h.find("Secim/Aralik1/Vurgu")).x);
    p.tap("Secim/Aralik5");
    // The cast is needed: Arabic text in UTF-8 has bytes above 127, which are negative where char
    // is signed, and isalpha is undefined for those. Such bytes are not letters in the default C
    // locale, so only a to z and A to Z count as Latin.
    auto latin = [](const std::string& s) {
        return std::any_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    };
    std::set<std::string> kinds;
    while (p.a().gorunum == "soru") {
        kinds.insert(p.a().tur);
        for (const char* label : {"Soru/Sayac", "Soru/Istem", "Soru/Anlam", "Soru/Cumle", "Soru/Arapca"})
            EXPECT_FALSE(latin(p.text(label))) << label << ": " << p.text(label);
        const names::Entry& e = *names::entryFor(p.a().cevap);
        const std::string right = p.choice(p.a().dogru);
        // For this kind the choices carry meanings, because an Arabic reader has no other spelling
        // to match; for the other two kinds they carry the Name in Arabic.
        if (p.a().tur == "arapca") EXPECT_EQ(p.text(right + "/Metin"), e.meaning[names::kArabic]) << "its meaning, as it is read";
        else EXPECT_EQ(p.text(right + "/Arapca"), e.arabic);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(p.text(p.choice(i) + "/Yazilis"), "") << "no Latin spelling for an Arabic reader";
            EXPECT_FALSE(latin(p.text(p.choice(i) + "/Metin")));
        }
        // Each question is answered wrong on purpose: that fills the list of missed Names checked
        // for Latin letters at the end, and gives the score of 0.
        p.answer(false);
        EXPECT_LT(p.h.centre(p.h.find(right + "/Isaret")).x, 540) << "the mark at the end a reader of Arabic reaches last";
        EXPECT_EQ(p.text("Soru/CevapIsim"), e.arabic);
        p.wait(p.a().yanlisSuresi);
    }
    // Proves that the checks in the loop ran for all three kinds, and that an Arabic reader is not
    // spared any of them.
    EXPECT_EQ(kinds, (std::set<std::string>{"anlam", "ses", "arapca"}));
    EXPECT_EQ(p.text("Ozet/Skor"), "0 من 10");
    EXPECT_FALSE(latin(p.text("Ozet/YanlisListe")));
}

}  // namespace
}  // namespace esma
