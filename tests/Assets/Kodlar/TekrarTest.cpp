// The review: the day's Names one by one, revealed on request, graded, and an end that says
// when the next is due.

#include "Assets/Kodlar/Tekrar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Kodlar/Process.h"
#include "engine/Engine.h"
#include "engine/Harness.h"

namespace esma {
namespace {

constexpr std::int64_t kNoon = 1709287200;  // 2024-03-01, midday UTC

struct Review {
    explicit Review(int lang) {
        h.store().setInt("Lang", lang);
        h.engine().setNow(kNoon);
        process() = Process{};
        h.open("Tekrar");
        h.frames(2);
    }
    ScreenHost& host() { return h.engine().host(); }
    bool shown(const std::string& path) { return std::abs(host().right(h.find(path)).x) > 0.5f; }
    std::string text(const std::string& path) { return host().text(h.find(path)); }
    std::string picture() { return host().picture(h.find("Resim")).name; }
    void tap(const std::string& path) {
        Vec2 c = h.centre(h.find(path));
        h.tap(c.x, c.y);
        h.frames(2);
    }
    test::Harness h;
};

TEST(Tekrar, RevealsGradesAndEndsWithWhenTheNextNameIsDue) {
    Review r(2);
    EXPECT_EQ(r.picture(), "1-Allah_s") << "a first day brings the first new Names";
    EXPECT_EQ(r.text("Kalan"), "5 left");
    EXPECT_EQ(r.text("Yazilis"), "") << "the spelling waits for Show";
    EXPECT_TRUE(r.shown("Goster"));
    EXPECT_TRUE(r.shown("Ipucu")) << "asked to recall it first";
    EXPECT_FALSE(r.shown("Iyi"));
    r.tap("Goster");
    EXPECT_EQ(r.text("Yazilis"), "Allah");
    EXPECT_FALSE(r.text("Anlam").empty());
    EXPECT_TRUE(r.shown("Iyi"));
    EXPECT_FALSE(r.shown("Goster"));
    EXPECT_FALSE(r.shown("Ipucu")) << "the prompt goes with the answer shown";
    r.tap("Iyi");
    EXPECT_EQ(r.picture(), "2-Er-Rahman_s");
    EXPECT_EQ(r.text("Yazilis"), "") << "the next Name starts hidden again";
    EXPECT_TRUE(r.shown("Ipucu"));

    for (const char* grade : {"Kolay", "Iyi", "Iyi", "Zor"}) {
        r.tap("Goster");
        r.tap(grade);
    }
    EXPECT_EQ(r.text("Kalan"), "1 left") << "a hard grade comes back the same day";
    r.tap("Goster");
    r.tap("Iyi");
    EXPECT_TRUE(r.shown("Bos"));
    EXPECT_FALSE(r.shown("Goster"));
    EXPECT_EQ(r.text("Bos"), "Nothing to review now. The next Name is due tomorrow.");
    const auto& names = r.host().progress().read().names;
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(names.at("5-El-Kuddus").known, 2);
}

// The screen is "Tekrar" in Turkish; its again button says something else.
TEST(Tekrar, InTurkishTheAgainButtonIsNotTheScreensName) {
    Review r(1);
    r.tap("Goster");
    EXPECT_EQ(r.text("Baslik"), "Tekrar");
    EXPECT_EQ(r.text("Tekrarla/Metin"), "Yeniden");
}

TEST(Tekrar, InArabicShowsTheArabicWithoutALatinLetter) {
    Review r(3);
    r.tap("Goster");
    EXPECT_EQ(r.text("Yazilis"), "اللّٰه");
    for (const char* label : {"Yazilis", "Anlam", "Aciklama", "Kalan"})
        for (char c : r.text(label)) EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(c))) << label;
}

}  // namespace
}  // namespace esma
