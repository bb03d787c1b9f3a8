// What a screen reader is told of the real screens: their buttons and texts in the interface's
// language, in reading order (rows from the right in Arabic), the buttons that show only a
// picture named in words, and a tap where an item says pressing it as a finger would.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Harness.h"
#include "names/Catalogue.h"
#include "names/Languages.h"
#include "names/Strings.h"

namespace esma {
namespace {

using Kind = ReadItem::Kind;

struct Opened {
    std::unique_ptr<test::Harness> h = std::make_unique<test::Harness>();
    std::vector<ReadItem> read() { return h->engine().readingList(); }
};

Opened open(const std::string& screen, int lang, std::initializer_list<const char*> seen = {}) {
    Opened o;
    o.h->store().setInt("Lang", lang);
    o.h->store().setInt("FirstLaunch", 1);
    for (const char* key : seen) o.h->store().setInt(key, 1);
    o.h->open(screen);
    o.h->frames(2);
    return o;
}

std::vector<std::string> words(const std::vector<ReadItem>& items, Kind kind) {
    std::vector<std::string> out;
    for (const ReadItem& i : items)
        if (i.kind == kind) out.push_back(i.words);
    return out;
}

const ReadItem* find(const std::vector<ReadItem>& items, const std::string& w) {
    for (const ReadItem& i : items)
        if (i.words == w) return &i;
    return nullptr;
}

std::string says(const char* key, int lang) { return names::says(key, names::tongueOf(lang)); }

// Name N as a reader of that language reads it: its spelling, or the Arabic.
std::string spelling(int n, int lang) {
    const names::Entry& e = names::catalogue()[size_t(n - 1)];
    return lang == 3 ? e.arabic : e.spelling(names::tongueOf(lang));
}

TEST(Reading, TheLanguagePageIsItsTitleAndFiveLanguagesTopToBottom) {
    auto items = open("ilkdilsayfasi", 0).read();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().kind, Kind::Heading);
    EXPECT_EQ(words(items, Kind::Button),
              (std::vector<std::string>{"Türkçe", "English", "العربية", "Deutsch", "Bahasa Indonesia"}));
    std::vector<std::string> languages;
    for (const ReadItem& i : items)
        if (i.kind == Kind::Button) languages.push_back(i.language);
    EXPECT_EQ(languages, (std::vector<std::string>{"tr", "en", "ar", "de", "id"})) << "each read in its own language";
    for (const ReadItem& i : open(names::kLanguages[names::kEnglish].mainMenu, 2).read())
        EXPECT_EQ(i.language, "") << i.words << " is in the interface's language";
}

// The same screen in English and in Arabic: its menu entries in the language, and a row (back,
// title, speaker; the tasbih's two modes; its three slots) read from the other side.
TEST(Reading, MenusSpeakTheirLanguageAndArabicRowsReadFromTheRight) {
    for (const names::Language& l : names::kLanguages) {
        SCOPED_TRACE(l.id);
        auto buttons = words(open(l.mainMenu, l.code).read(), Kind::Button);
        ASSERT_EQ(buttons.size(), 6u);
        EXPECT_EQ(buttons[0].rfind(says("AnaMenu.modules", l.code), 0), 0u) << buttons[0];
        EXPECT_EQ(buttons[5], says("AnaMenu.language", l.code));
    }
    const auto english = open("Tesbih", 2, {"Tesbih", "ilktesbih"}).read(), arabic = open("Tesbih", 3, {"Tesbih", "ilktesbih"}).read();
    const std::vector<std::string> en = {says("Okuyucu.Geri", 2), "Tasbih", says("Okuyucu.SesAcik", 2)};
    const std::vector<std::string> ar = {says("Okuyucu.Geri", 3), says("Tesbih.Baslik", 3), says("Okuyucu.SesAcik", 3)};
    EXPECT_EQ(std::vector<std::string>({english[0].words, english[1].words, english[2].words}), en);
    EXPECT_EQ(std::vector<std::string>({arabic[0].words, arabic[1].words, arabic[2].words}), ar);
    EXPECT_EQ(english[1].kind, Kind::Heading);
    EXPECT_LT(english[0].tapX, english[2].tapX) << "English reads the top row from the left";
    EXPECT_GT(arabic[0].tapX, arabic[2].tapX) << "Arabic from the right";
    // The screens are mirrored in Arabic: read from the right, the row says the same, from its other side.
    for (const auto* items : {&english, &arabic}) {
        const int lang = items == &english ? 2 : 3;
        const ReadItem *free = find(*items, says("Tesbih.Serbest", lang)), *prayer = find(*items, says("picture.prayer", lang));
        ASSERT_TRUE(free && prayer) << lang;
        EXPECT_LT(free, prayer) << "the free counter first";
        EXPECT_EQ(free->tapX < prayer->tapX, lang == 2) << "from the row's left in English, its right in Arabic";
    }
}

// A button with no words drawn on it is named by what it shows or does, in the language.
TEST(Reading, PictureButtonsAreNamedInWords) {
    for (int lang : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(lang);
        const std::string spelling12 = spelling(12, lang);
        auto board = open("Petek", lang, {"Petek", "ilkpetek"}).read();
        EXPECT_TRUE(find(board, says("Okuyucu.Geri", lang)));
        EXPECT_TRUE(find(board, says("Okuyucu.SlaytBaslat", lang)));
        EXPECT_TRUE(find(board, says("Okuyucu.SesAcik", lang)));
        EXPECT_TRUE(find(board, "12" + std::string(lang == 3 ? "، " : ", ") + spelling12)) << "a board's cell says its Name";
        auto settings = open("Ayarlar", lang, {"Ayarlar", "ilkayarlar"}).read();
        EXPECT_TRUE(find(settings, says("Okuyucu.Azalt", lang)));
        EXPECT_TRUE(find(settings, says("Okuyucu.Gec", lang)));
        const ReadItem* sound = nullptr;
        for (const ReadItem& i : settings)
            if (i.kind == Kind::Button && i.words == says("Ayarlar.Ses", lang)) sound = &i;
        EXPECT_TRUE(sound) << "a switch is named by the setting it turns";
    }
}

// A counter drawn in digit pictures, and "count / target" in three labels, read as numbers,
// left to right in every language.
TEST(Reading, ACountDrawnInDigitsIsOneNumber) {
    for (int lang : {2, 3}) {
        SCOPED_TRACE(lang);
        Opened o = open("Tesbih", lang, {"Tesbih", "ilktesbih"});
        const auto before = o.read();
        const ReadItem* bead = find(before, says("Okuyucu.Tane", lang));
        ASSERT_TRUE(bead);
        for (int i = 0; i < 12; ++i) {
            o.h->tap(bead->tapX, bead->tapY);
            o.h->frames(2);
        }
        auto items = o.read();
        EXPECT_TRUE(find(items, "12")) << "the count";
        EXPECT_TRUE(find(items, "0/0")) << "a slot's count and target";
    }
}

// Where an item says it is pressed, a tap presses it: the list's menu entry opens its screen.
TEST(Reading, ATapWhereAButtonIsListedPressesIt) {
    Opened o = open("AnaMenuIngilizce", 2);
    auto items = o.read();
    ASSERT_FALSE(items.empty());
    const ReadItem* tasbih = nullptr;
    for (const ReadItem& i : items)
        if (i.kind == Kind::Button && i.words.rfind("Tasbih,", 0) == 0) tasbih = &i;
    ASSERT_TRUE(tasbih);
    o.h->tap(tasbih->tapX, tasbih->tapY);
    o.h->frames(2);
    EXPECT_EQ(o.h->screen().name(), "Tesbih");
}

// No button a user can press is left without words, on any screen, in any language.
TEST(Reading, EveryButtonHasWords) {
    const char* const shared[] = {"Tesbih", "TesbihSecmeDeneme", "Petek", "Ayarlar", "Sayac", "Simit", "KolayTest",
                                  "OrtaTest", "ZorTest", "Taslizemin", "Ilerleme", "Tekrar", "Alistirma", "ilkdilsayfasi"};
    for (const names::Language& l : names::kLanguages) {
        std::vector<std::string> screens(std::begin(shared), std::end(shared));
        for (const char* own : {l.mainMenu, l.memorizing, l.tests, l.introduction}) screens.push_back(own);
        for (const std::string& screen : screens) {
            SCOPED_TRACE(screen + " in " + l.id);
            auto items = open(screen, l.code).read();
            EXPECT_FALSE(items.empty());
            for (const ReadItem& i : items) EXPECT_FALSE(i.words.empty()) << "at " << i.tapX << ", " << i.tapY;
        }
    }
}

}  // namespace
}  // namespace esma
