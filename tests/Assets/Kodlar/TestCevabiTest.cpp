// The answers on the recall tests: asked when a hidden Name comes to the front, kept for that
// Name on a tap and never without one, counted on the screen, and summed up after all 99.

#include "Assets/Kodlar/TestCevabi.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Kodlar/Process.h"
#include "engine/Engine.h"
#include "engine/Harness.h"

namespace esma {
namespace {

constexpr std::int64_t kNoon = 1709287200;  // 2024-03-01, midday UTC

struct Round {
    explicit Round(const std::string& test, int lang = 2) {
        h.store().setInt("Lang", lang);
        h.engine().setNow(kNoon);
        h.open(test);
        h.frames(2);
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
    std::string front() { return host().text(h.find("Kart/Yazilis")); }

    test::Harness h;
};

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
