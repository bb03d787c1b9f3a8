// Right to left for Arabic: the strips start at the right and go on to the left, their page
// marks mirrored, and the board counts from the right; the other languages keep their layout.

#include "Assets/Kodlar/SagdanSola.h"

#include <gtest/gtest.h>

#include "Assets/Kodlar/Swipexdeneme.h"
#include "engine/Harness.h"
#include "names/Languages.h"

namespace esma {
namespace {

struct Opened {
    explicit Opened(int lang, const std::string& screen) {
        h.store().setInt("Lang", lang);
        for (const char* k : {"Petek", "ilkpetek", "TesbihSecmeDeneme", "ilktesbihsecme"}) h.store().setInt(k, 1);
        h.open(screen);
        h.frames(2);
    }
    float x(const std::string& path) { return h.centre(h.find(path)).x; }
    test::Harness h;
};

struct Strip {
    const char* screen;                            // shared by every language
    const char* names::Language::* own = nullptr;  // or else the language's own
    const char* first;                             // an element of page 1
    const char* second;                            // the same element of page 2
};
const Strip kStrips[] = {
    {"Sayac", nullptr, "Sayfalar/1-Allah", "Sayfalar/10-El-Cebbar"},
    {"TesbihSecmeDeneme", nullptr, "Sayfalar/1-Allah", "Sayfalar/10-El-Cebbar"},
    {nullptr, &names::Language::introduction, "Sayfalar/Sayfa1", "Sayfalar/Sayfa2"},
};

TEST(SagdanSola, StripsStartAtTheRightInArabicAndAtTheLeftElsewhere) {
    for (const auto& s : kStrips)
        for (const names::Language& l : names::kLanguages) {
            const char* screen = s.own ? l.*s.own : s.screen;
            SCOPED_TRACE(std::string(screen) + " in " + l.id);
            Opened o(l.code, screen);
            float page1 = o.x(s.first), page2 = o.x(s.second);
            EXPECT_NEAR(std::fabs(page2 - page1), kDesignWidth, 1) << "one screen apart";
            EXPECT_EQ(page2 < page1, l.rightToLeft) << "page 2 lies to the left only in Arabic";
            // The swipe that goes on: the finger to the right in Arabic, to the left elsewhere.
            float from = l.rightToLeft ? 200 : 900, to = l.rightToLeft ? 900 : 200;
            o.h.press(from, 960);
            for (int i = 1; i <= 5; ++i) o.h.move(from + (to - from) * i / 5, 960);
            o.h.release();
            o.h.frames(60);
            EXPECT_NEAR(o.x(s.second), page1, 1) << "page 2 in view where page 1 was";
        }
}

// The languages that read from the left see exactly the layout the designs give.
TEST(SagdanSola, LeftToRightLanguagesKeepTheDesignedPlaces) {
    const struct {
        const char* path;
        float x;  // the design's: the grid's first column, and page n one screen on
    } names[] = {{"Sayfalar/1-Allah", 210}, {"Sayfalar/10-El-Cebbar", 210 + 1080}, {"Sayfalar/99-Es-Sabur", 870 + 10 * 1080}};
    for (const names::Language& l : names::kLanguages) {
        if (l.rightToLeft) continue;
        Opened o(l.code, "TesbihSecmeDeneme");
        for (const auto& n : names) EXPECT_NEAR(o.x(n.path), n.x, 0.01) << n.path << " in " << l.id;
    }
}

TEST(SagdanSola, TheIntroductionsPageMarksAreMirroredInArabic) {
    Opened ar(3, "ArapcaTanitimSahnesi"), tr(1, "TurkceTanitimSahnesi");
    EXPECT_GT(ar.x("Sayfalar/Sayfa1/Nokta1"), ar.x("Sayfalar/Sayfa1/Nokta3")) << "the first page's mark at the right";
    EXPECT_LT(tr.x("Sayfalar/Sayfa1/Nokta1"), tr.x("Sayfalar/Sayfa1/Nokta3"));
}

TEST(SagdanSola, TheBoardCountsFromTheRightInArabic) {
    for (const names::Language& l : names::kLanguages) {
        SCOPED_TRACE(l.id);
        Opened o(l.code, "Petek");
        for (int row = 0; row < 11; ++row) {
            int first = row * 9 + 1;
            for (int n = first; n < first + 8; ++n)
                EXPECT_EQ(o.x(std::to_string(n + 1)) < o.x(std::to_string(n)), l.rightToLeft) << n;
        }
        EXPECT_NEAR(o.x("1"), l.rightToLeft ? 1080 - 81 : 81, 0.01);
    }
}

// The map's legend reads from the right in Arabic: its first item at the right, and each mark
// at the right of its own text, the text set against it; elsewhere each mark stands at the left.
TEST(SagdanSola, TheMapsLegendKeepsEachMarkBesideItsTextInArabic) {
    const char* const items[] = {"Yeni", "Ogreniliyor", "Biliniyor", "Zayif"};
    for (const names::Language& l : names::kLanguages) {
        SCOPED_TRACE(l.id);
        Opened o(l.code, "Ilerleme");
        EXPECT_EQ(o.x("Ogreniliyor") < o.x("Yeni"), l.rightToLeft) << "the first item at the start of the line";
        for (const char* item : items) {
            const std::string i = item;
            EXPECT_EQ(o.x(i + "/Renk") > o.x(i + "/Metin"), l.rightToLeft) << item << "'s mark before its text";
            EXPECT_EQ(o.h.find(i + "/Metin")->label->align, l.rightToLeft ? Align::Right : Align::Left) << item;
        }
    }
}

}  // namespace
}  // namespace esma
