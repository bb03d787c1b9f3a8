// The settings' backup card: its two buttons ask the platform's backup to save and to restore,
// in every language; each is a finger's size, clear of everything else that takes a tap, its
// text legible, the pair read from the right in Arabic; and only the restore asks for a file.

#include "Assets/Kodlar/Yedek.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Harness.h"
#include "engine/Object.h"

namespace esma {
namespace {

class CountingBackup : public BackupService {
public:
    void save() override { ++saves; }
    void restore() override { ++restores; }
    int saves = 0, restores = 0;
};

struct Card {
    explicit Card(int lang) {
        h.store().setInt("Lang", lang);
        h.store().setInt("Ayarlar", 1);
        h.store().setInt("ilkayarlar", 1);
        h.engine().setBackup(&backup);
        h.open("Ayarlar");
        h.frames(2);
    }
    ~Card() { h.engine().setBackup(nullptr); }
    void tap(const std::string& path) {
        Vec2 c = h.centre(h.find(path));
        h.tap(c.x, c.y);
        h.frames(1);
    }
    test::Harness h;
    CountingBackup backup;
};

struct Rect {
    float left, bottom, right, top;
    bool meets(const Rect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool holds(const Rect& o) const { return left <= o.left && o.right <= right && bottom <= o.bottom && o.top <= top; }
};

Rect rectOf(test::Harness& h, const Object* o) {
    Vec2 c = h.centre(o);
    return {c.x - o->size.x / 2, c.y - o->size.y / 2, c.x + o->size.x / 2, c.y + o->size.y / 2};
}

TEST(Yedek, EachButtonAsksTheBackupInEveryLanguage) {
    for (int lang = 1; lang <= 5; ++lang) {
        SCOPED_TRACE(lang);
        Card card(lang);
        card.tap("YedekKaydet");
        EXPECT_EQ(card.backup.saves, 1);
        EXPECT_EQ(card.backup.restores, 0);
        card.tap("YedekGeriYukle");
        EXPECT_EQ(card.backup.saves, 1);
        EXPECT_EQ(card.backup.restores, 1);
        EXPECT_EQ(card.h.engine().host().activeScreen(), "Ayarlar") << "the card stays on its screen";
    }
}

TEST(Yedek, TheButtonsAreAFingersSizeClearOfTheRestAndReadFromTheRightInArabic) {
    for (int lang = 1; lang <= 5; ++lang) {
        SCOPED_TRACE(lang);
        Card card(lang);
        const Rect screen{0, 0, 1080, 1920}, inCard = rectOf(card.h, card.h.find("KartYedek"));
        const Rect save = rectOf(card.h, card.h.find("YedekKaydet")), restore = rectOf(card.h, card.h.find("YedekGeriYukle"));
        for (const Rect& b : {save, restore}) {
            EXPECT_GE(std::min(b.right - b.left, b.top - b.bottom), 144);
            EXPECT_TRUE(inCard.holds(b) && screen.holds(b));
        }
        for (const char* button : {"YedekKaydet", "YedekGeriYukle"}) {
            const Object* text = card.h.find(std::string(button) + "/Metin");
            EXPECT_GE(text->label->size, 36) << button;
            EXPECT_FALSE(text->label->text.empty()) << button;
        }
        // Nothing else that takes a tap, nor any text, lies on either.
        card.h.screen().canvas().visit([&](Object& o) {
            if (!o.activeInTree() || &o == card.h.find("KartYedek") || o.name == "Metin") return;
            if (&o == card.h.find("YedekKaydet") || &o == card.h.find("YedekGeriYukle")) return;
            if (!o.button && !o.label) return;
            if (!o.interface || o.size.x <= 0) return;
            const Rect r = rectOf(card.h, &o);
            EXPECT_FALSE(r.meets(save) || r.meets(restore)) << o.name;
        });
        if (lang == 3) EXPECT_GT(save.left, restore.right) << "save stands at the right, read first";
        else EXPECT_LT(save.right, restore.left);
    }
}

TEST(Yedek, OnlyTheRestoreAsksForAFile) {
    Card card(2);
    const auto buttons = card.h.engine().fileButtonsOnScreen();
    ASSERT_EQ(buttons.size(), 1u);
    const Rect restore = rectOf(card.h, card.h.find("YedekGeriYukle"));
    EXPECT_NEAR(buttons[0].left, restore.left, 0.5);
    EXPECT_NEAR(buttons[0].top, 1920 - restore.top, 0.5) << "from the top, as a page lays out";
    EXPECT_NEAR(buttons[0].width, restore.right - restore.left, 0.5);
    EXPECT_NEAR(buttons[0].height, restore.top - restore.bottom, 0.5);
}

}  // namespace
}  // namespace esma
