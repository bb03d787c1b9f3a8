// Menu transitions and the language picker, through taps on real and fixture designs.

#include "Assets/Kodlar/MenuGecisleri.h"

#include <gtest/gtest.h>

#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/SayacDonmeYeni.h"
#include "engine/Harness.h"
#include "names/Languages.h"

namespace esma {
namespace {

// Finds the button by its full bound name, such as "MenuGecisleri.tesbih". A missing button is
// reported with EXPECT, since ASSERT cannot be used in a function that returns a value; the caller
// then gets a default Vec2 and the test runs on, so read this failure before the ones after it.
Vec2 centreOf(test::Harness& h, const std::string& operation) {
    Object* b = h.screen().findBound(operation);
    EXPECT_NE(b, nullptr) << operation << " on " << h.screen().name();
    return b ? h.centre(b) : Vec2{};
}

// Runs no frame after the tap, so what a caller checks next must already hold when the tap
// returns.
void tapBound(test::Harness& h, const std::string& operation) {
    Vec2 c = centreOf(h, operation);
    h.tap(c.x, c.y);
}

// One press to try: the operation, the language code in the store, and what must be true
// afterwards of the screen and of the active row.
struct Routed {
    const char* operation;
    int lang;
    const char* screen;  // where it goes; the start screen when it goes nowhere
    bool resetsRow;
};

// Tries each of the three operations with code 0, with every code of the language table, and with
// one code past kTongues. With the first and the last the screen must stay "Routes", yet the row
// is still expected to be reset by the operations that reset it: the reset does not depend on a
// screen being found.
TEST(MenuGecisleri, RoutedOperationsFollowTheStoredLanguage) {
    test::FixtureRoot root;
    root.screen("Routes", R"({"objects": [
        {"name": "M", "components": [{"type": "MenuGecisleri"}]},
        {"name": "A", "interface": true, "position": [200, 200], "size": [100, 100], "button": {"binds": ["MenuGecisleri.anamenusecimi"]}},
        {"name": "T", "interface": true, "position": [400, 200], "size": [100, 100], "button": {"binds": ["MenuGecisleri.testseceneklerisecimi"]}},
        {"name": "E", "interface": true, "position": [600, 200], "size": [100, 100], "button": {"binds": ["MenuGecisleri.ezberlememodullerisecimi"]}}]})");
    std::vector<Routed> cases;
    const struct {
        const char* operation;
        // A pointer to a member: it picks the column of the language table to read, and
        // l.*r.screen below gives that column for one language. A new language in the table is
        // thus tried without a change here.
        const char* names::Language::* screen;
        bool resetsRow;
    } routes[] = {{"anamenusecimi", &names::Language::mainMenu, true},
                  {"testseceneklerisecimi", &names::Language::tests, false},
                  {"ezberlememodullerisecimi", &names::Language::memorizing, true}};
    for (const auto& r : routes) {
        cases.push_back({r.operation, 0, "Routes", r.resetsRow});
        for (const names::Language& l : names::kLanguages) cases.push_back({r.operation, l.code, l.*r.screen, r.resetsRow});
        cases.push_back({r.operation, names::kTongues + 1, "Routes", r.resetsRow});  // a code that names no language
    }
    // Index 0 is the first route with code 0, and the languages follow in table order, so index 4
    // is the main menu of the fourth language. Reordering the table, or putting another route
    // first, breaks this check.
    EXPECT_EQ(cases[4].screen, std::string("AnaMenuAlmanca")) << "the stored codes stay as they were";
    for (const auto& c : cases) {
        test::Harness h({root.path()});
        h.store().setInt("Lang", c.lang);
        h.open("Routes");
        // Any value but 1 would do: it has to differ from the reset value, so that a row left
        // alone (17) can be told from one set back (1).
        process().aktifsatir = 17;
        tapBound(h, std::string("MenuGecisleri.") + c.operation);
        EXPECT_EQ(h.screen().name(), c.screen) << c.operation << " with Lang " << c.lang;
        EXPECT_EQ(process().aktifsatir, c.resetsRow ? 1 : 17) << c.operation << " with Lang " << c.lang;
    }
}

// Each operation a menu button may call, by its name, and the screen it opens.
TEST(MenuGecisleri, EachOperationOpensItsScreen) {
    // Calls the operations through the component's type, with no button involved, so the table
    // below checks the names they are registered under as well as the screens they open.
    test::FixtureRoot root;
    root.screen("Routes", R"({"objects": [{"name": "M", "components": [{"type": "MenuGecisleri"}]}]})");
    const std::pair<const char*, const char*> cases[] = {
        {"MenudenAyarlar", "Ayarlar"}, {"EzberlemeModullerindenPetek", "Petek"}, {"EzberlemeModullerindenSimit", "Simit"},
        {"EzberlemeModullerindenSayac", "Sayac"}, {"TasliZemineGecis", "Taslizemin"}, {"TestSeceneklerindenKolay", "KolayTest"},
        {"TestSeceneklerindenOrta", "OrtaTest"}, {"TestSeceneklerindenZor", "ZorTest"}, {"tesbih", "Tesbih"},
        {"MenudenIlerleme", "Ilerleme"}, {"IlerlemedenTekrar", "Tekrar"}, {"MenudenDilSecmeSayfasina", "ilkdilsayfasi"},
        {"DildenTurkceye", "TurkceTanitimSahnesi"}, {"DildenIngilizceye", "IngilizceTanitimSahnesi"},
        {"DildenArapcaya", "ArapcaTanitimSahnesi"}, {"DildenAlmancaya", "AlmancaTanitimSahnesi"},
        {"AnaMenuturkce", "AnaMenuTurkce"}, {"anamenuingilizce", "AnaMenuIngilizce"}, {"anamenuarapca", "AnaMenuArapca"},
        {"anamenualmanca", "AnaMenuAlmanca"}, {"ezberlememodullerituuurkce", "EzberlemeModulleriTurkce"},
        {"ezberlememodulleriingilizce", "EzberlemeModulleriIngilizce"}, {"ezberlememodulleriarapca", "EzberlemeModulleriArapca"},
        {"ezberlememodullerialmanca", "EzberlemeModulleriAlmanca"}, {"Testturkce", "TestSecenekleriTurkce"},
        {"testingilicze", "TestSecenekleriIngilizce"}, {"testarapca", "TestSecenekleriArapca"},
        {"testalmanca", "TestSecenekleriAlmanca"}, {"EzberlemeModullerindenAlistirma", "Alistirma"},
        {"TestSeceneklerindenAlistirma", "Alistirma"},
    };
    for (const auto& [op, screen] : cases) {
        // A new harness for each case, since the case before has left "Routes" and its component
        // behind.
        test::Harness h({root.path()});
        h.open("Routes");
        const ComponentSlot& slot = h.screen().components().front();
        // Must stop here when the name is unknown, as at() on the next line would throw. It also
        // ends the test, so the cases after it are not tried.
        ASSERT_TRUE(slot.type->operations.count(op)) << op;
        slot.type->operations.at(op)(*slot.component);
        h.frames(1);
        EXPECT_EQ(h.screen().name(), screen) << op;
    }
}

// The practice stands in both menus of every language, and its back button leads to the one it
// was opened from, in the language chosen.
TEST(MenuGecisleri, ThePracticeGoesBackToTheMenuItWasOpenedFrom) {
    for (const names::Language& l : names::kLanguages)
        for (auto menu : {&names::Language::memorizing, &names::Language::tests}) {
            SCOPED_TRACE(l.*menu);
            test::Harness h;
            // Each pair of language and menu starts from a default Process, so nothing an earlier
            // pair left there can decide where the back button leads.
            process() = Process{};
            h.store().setInt("Lang", l.code);
            h.open(l.*menu);
            h.frames(1);
            Object* entry = h.find("Alistirma");
            ASSERT_NE(entry, nullptr);
            h.tap(h.centre(entry).x, h.centre(entry).y);
            h.frames(2);
            // Needs to be an ASSERT: had the first tap done nothing, the menu would still be open
            // and the last check could pass without the practice ever being visited.
            ASSERT_EQ(h.screen().name(), "Alistirma");
            h.tap(h.centre(h.find("Geri")).x, h.centre(h.find("Geri")).y);
            h.frames(2);
            EXPECT_EQ(h.screen().name(), l.*menu);
        }
}

TEST(MenuGecisleri, TheBackKeyQuitsEveryScreen) {
    test::Harness h;
    for (const auto& name : h.resources().screenNames()) {
        h.engine().resetClock();
        h.open(name);
        // One of the three components is enough. EXPECT lets the loop go on, so a single run names
        // every screen that has none.
        bool carries = h.screen().findWithComponent("MenuGecisleri") || h.screen().findWithComponent("exitapp") ||
                       h.screen().findWithComponent("EsmaSecmeKodu");
        EXPECT_TRUE(carries) << name;
        h.key("Escape");
        EXPECT_TRUE(h.engine().quitRequested()) << name;
        EXPECT_NE(h.screen().name(), "") << name;
    }
}

// The language page, with an extra button whose name is no language.
class LanguagePage : public ::testing::Test {
protected:
    // The buttons are 80 high and 150 apart, from 1400 down: 1400, 1250, 1100 and so on. "Baska"
    // stands at 200, which is where a ninth language would land, so the spacing has to change
    // before the table grows that far.
    void SetUp() override {
        // A button for each language of the table, named and tagged as the page names them.
        std::string buttons;
        float y = 1400;
        for (const names::Language& l : names::kLanguages) {
            // Each piece ends in a comma, which keeps the JSON valid only because "Baska" always
            // follows as the last object.
            buttons += std::string(R"({"name": ")") + l.pageButton + R"(", "tag": ")" + l.pageTag +
                       R"(", "interface": true, "position": [540, )" + std::to_string(int(y)) +
                       R"(], "size": [300, 80], "image": {}, "button": {"binds": ["Tik.Butonton"]}},)";
            y -= 150;
        }
        root_.screen("DilFixture", R"({"objects": [
            {"name": "T", "components": [{"type": "Tik", "fields": {"newImage": "buton_secili", "Lacivert": "buton"}}]},
            )" + buttons + R"(
            {"name": "Baska", "interface": true, "position": [540, 200], "size": [300, 80], "image": {}, "button": {"binds": ["Tik.Butonton"]}}]})");
        h_ = std::make_unique<test::Harness>(std::vector<std::string>{root_.path()});
    }
    // Joins the tags of all highlighted buttons in table order: none gives "", two would give
    // "TrResEnRes". Comparing with a single tag therefore also proves that no other language is
    // lit. "Baska" has no tag and is not looked at.
    std::string chosen() {
        std::string out;
        for (const names::Language& l : names::kLanguages) {
            const std::string tag = l.pageTag;
            std::string p = h_->screen().findTagged(tag)->image->picture.name;
            // A picture that is neither of the two is reported, as it would otherwise pass for a
            // button not chosen.
            EXPECT_TRUE(p == "buton" || p == "buton_secili") << tag << ": " << p;
            if (p == "buton_secili") out += tag;
        }
        return out;
    }
    void tap(const char* name) {
        Vec2 c = h_->centre(h_->find(name));
        h_->tap(c.x, c.y);
    }
    // Declared before h_ so that it is destroyed after it: the harness is given this root's path.
    test::FixtureRoot root_;
    std::unique_ptr<test::Harness> h_;
};

TEST_F(LanguagePage, OpensWithTheStoredLanguageChosen) {
    // All four codes go through one harness, so each opening must also drop the highlight of the
    // one before: 9 follows 2 and must show nothing, not "EnRes". The code is stored before the
    // page opens, because the highlight is checked straight after.
    for (auto [lang, want] : std::vector<std::pair<int, std::string>>{{0, ""}, {4, "DeRes"}, {2, "EnRes"}, {9, ""}}) {
        h_->store().setInt("Lang", lang);
        h_->open("DilFixture");
        EXPECT_EQ(chosen(), want) << "Lang " << lang;
    }
}

TEST_F(LanguagePage, APressStoresTheLanguageAndMovesTheHighlight) {
    h_->open("DilFixture");
    tap("Arapca");
    EXPECT_EQ(h_->store().getInt("Lang"), 3);
    EXPECT_EQ(chosen(), "ArRes");
    tap("Turkce");
    EXPECT_EQ(h_->store().getInt("Lang"), 1);
    EXPECT_EQ(chosen(), "TrRes");
    // Pressed while Turkish is chosen, to show that both the stored code and the highlight
    // survive, not just one of them.
    tap("Baska");
    EXPECT_EQ(h_->store().getInt("Lang"), 1) << "a press from no language changes nothing";
    EXPECT_EQ(chosen(), "TrRes");
}

// The same press with no earlier choice: the code must stay 0, which names no language, and no
// button may light up by default.
TEST_F(LanguagePage, APressFromNoLanguageBeforeAnyChoiceHighlightsNothing) {
    h_->open("DilFixture");
    tap("Baska");
    EXPECT_EQ(h_->store().getInt("Lang"), 0);
    EXPECT_EQ(chosen(), "");
}

}  // namespace
}  // namespace esma
