// What the learner reads of a Name where it is learnt: the board's card, the wheel's and the
// tests' card of the front Name, the drum's card, the study pages and the picker's captions, each
// in the interface language, and in Arabic without a Latin letter.

#include "Assets/Kodlar/IsimKarti.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Harness.h"
#include "engine/Object.h"
#include "names/Catalogue.h"

namespace esma {
namespace {

using names::Tongue;

const names::Entry& entry(int number) { return names::catalogue()[number - 1]; }

bool hasLatinLetter(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

// A screen opened in a language, its help bubbles already seen.
struct InLanguage {
    explicit InLanguage(int lang) {
        h.store().setInt("Lang", lang);
        for (const char* seen : {"Petek", "ilkpetek", "Simit", "ilksimit", "Taslizemin", "ilksayac", "TesbihSecmeDeneme",
                                 "ilktesbihsecme"})
            h.store().setInt(seen, 1);
    }
    void open(const std::string& screen) {
        h.open(screen);
        h.frames(2);
    }
    void tap(const std::string& path) {
        Vec2 c = h.centre(h.find(path));
        h.tap(c.x, c.y);
        h.frames(2);
    }
    std::string text(const std::string& path) { return h.engine().host().text(h.find(path)); }

    test::Harness h;
};

// No label the screen shows holds a Latin letter; the other languages' bubbles stand edge-on.
void expectNoLatinShown(test::Harness& h) {
    ScreenHost& host = h.engine().host();
    h.screen().search([&](Object& o) {
        bool shown = o.label && o.activeInTree() && !o.label->text.empty() && std::abs(host.right(&o).x) > 0.01f;
        if (shown) {
            EXPECT_FALSE(hasLatinLetter(o.label->text)) << o.name << ": " << o.label->text;
        }
        return false;
    });
}

TEST(IsimKarti, TheBoardCardTellsTheTappedNameInTheUsersLanguage) {
    for (const names::Language& l : names::kLanguages) {
        SCOPED_TRACE(l.id);
        const Tongue t = names::tongueOf(l.code);
        InLanguage s(l.code);
        s.open("Petek");
        s.tap("44");
        EXPECT_EQ(s.text("KartYazilis"), entry(44).spelling(t));
        EXPECT_EQ(s.text("KartAnlam"), entry(44).meaning[t]);
        EXPECT_EQ(s.text("KartAciklama"), entry(44).sentence[t]);
        EXPECT_FALSE(s.text("KartAnlam").empty());
        if (t == names::kArabic) expectNoLatinShown(s.h);
    }
    InLanguage turkish(1);
    turkish.open("Petek");
    turkish.tap("80");
    EXPECT_EQ(turkish.text("KartYazilis"), "Et-Tevvâb");
}

void turnForward(test::Harness& h) {
    h.press(800, 700);
    for (int i = 1; i <= 4; ++i) h.move(800, 700 + 50 * i);
    h.release();
    h.frames(2);
}

TEST(IsimKarti, TheWheelCardFollowsTheNameInFront) {
    for (int lang : {1, 3}) {
        SCOPED_TRACE(lang);
        const Tongue t = names::tongueOf(lang);
        InLanguage s(lang);
        s.open("Simit");
        EXPECT_EQ(s.text("Kart/Arapca"), entry(1).arabic);
        turnForward(s.h);
        turnForward(s.h);
        EXPECT_EQ(s.text("Kart/Arapca"), entry(3).arabic) << "two turns on: Name 3 in front";
        EXPECT_EQ(s.text("Kart/Yazilis"), entry(3).spelling(t));
        EXPECT_EQ(s.text("Kart/Anlam"), entry(3).meaning[t]);
        if (t == names::kArabic) expectNoLatinShown(s.h);
    }
}

// A hidden Name is not given away: the card stays empty until the picture in front is a Name.
TEST(IsimKarti, TheTestCardIsEmptyWhileTheNameInFrontIsHidden) {
    InLanguage s(2);
    s.open("KolayTest");
    EXPECT_EQ(s.text("Kart/Yazilis"), "Allah");
    ScreenHost& host = s.h.engine().host();
    host.setPicture(s.h.find("Cark/Slot1"), host.loadPicture("SoruIsareti"));
    s.h.frames(1);
    for (const char* label : {"Kart/Arapca", "Kart/Yazilis", "Kart/Anlam"}) EXPECT_EQ(s.text(label), "") << label;
    host.setPicture(s.h.find("Cark/Slot1"), host.loadPicture("19-El-fettah_s"));
    s.h.frames(1);
    EXPECT_EQ(s.text("Kart/Yazilis"), "Al-Fattah") << "the wheel's spelling of Name 19 finds it too";
}

TEST(IsimKarti, TheDrumCardShowsTheTappedName) {
    InLanguage s(4);
    s.open("Taslizemin");
    s.tap("2");
    EXPECT_EQ(s.text("KartYazilis"), entry(2).spelling(names::kGerman));
    EXPECT_EQ(s.text("KartAnlam"), entry(2).meaning[names::kGerman]);
}

TEST(IsimYazisi, TheStudyPagesAndThePickerSpeakTheUsersLanguage) {
    for (const names::Language& l : names::kLanguages) {
        SCOPED_TRACE(l.id);
        const Tongue t = names::tongueOf(l.code);
        InLanguage s(l.code);
        s.open("Sayac");
        EXPECT_EQ(s.text("Sayfalar/12-El-Halik/Yazilis"), t == names::kArabic ? entry(12).arabic : entry(12).spelling(t));
        EXPECT_EQ(s.text("Sayfalar/12-El-Halik/Anlam"), entry(12).meaning[t]);
        if (t == names::kArabic) expectNoLatinShown(s.h);

        s.open("TesbihSecmeDeneme");
        s.tap("Sayfalar/2-Er-Rahman");
        EXPECT_EQ(s.text("AltyaziOnizleme"), entry(2).caption(t)) << "the caption a slot will keep";
    }
}

}  // namespace
}  // namespace esma
