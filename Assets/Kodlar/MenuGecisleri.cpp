#include "Assets/Kodlar/MenuGecisleri.h"

#include "Assets/Kodlar/SayacDonmeYeni.h"
#include "app/Language.h"
#include "app/Process.h"
#include "app/Settings.h"
#include "host/ComponentEntry.h"

namespace esma {

void MenuGecisleri::Update() {
    if (host().backPressed()) host().quit();
}

void MenuGecisleri::ac(const char* screen) { host().loadScreen(screen); }

void MenuGecisleri::IlerlemedenTekrar() {
    process().tekrarListesi.clear();  // the day's review, not a test's missed Names
    host().loadScreen("Tekrar");
}

// Each language is checked in turn, reading "Lang" afresh; only one can match.
void MenuGecisleri::byLanguage(const char* Language::*screen) {
    for (const Language& l : kLanguages)
        if (settings::get(host().store(), settings::kLang) == l.code) host().loadScreen(l.*screen);
}

void MenuGecisleri::anamenusecimi() {
    process().aktifsatir = 1;
    byLanguage(&Language::mainMenu);
}

void MenuGecisleri::testseceneklerisecimi() { byLanguage(&Language::tests); }

void MenuGecisleri::ezberlememodullerisecimi() {
    process().aktifsatir = 1;
    byLanguage(&Language::memorizing);
}

// What a design may set and bind on it: each operation and the screen it opens.
namespace {

const std::pair<const char*, const char*> kScreens[] = {
    {"MenudenAyarlar", "Ayarlar"},         {"EzberlemeModullerindenPetek", "Petek"},
    {"EzberlemeModullerindenSimit", "Simit"}, {"EzberlemeModullerindenSayac", "Sayac"},
    {"TasliZemineGecis", "Taslizemin"},    {"TestSeceneklerindenKolay", "KolayTest"},
    {"TestSeceneklerindenOrta", "OrtaTest"}, {"TestSeceneklerindenZor", "ZorTest"},
    {"tesbih", "Tesbih"},                  {"MenudenIlerleme", "Ilerleme"},
    {"MenudenDilSecmeSayfasina", "ilkdilsayfasi"},
};

// A language's own screens, each opened by an operation the language table names.
const std::pair<const char* Language::*, const char* Language::*> kLanguageScreens[] = {
    {&Language::toMainMenu, &Language::mainMenu},
    {&Language::toMemorizing, &Language::memorizing},
    {&Language::toTests, &Language::tests},
    {&Language::toIntroduction, &Language::introduction},
};

ComponentEntry<MenuGecisleri> kEntry("MenuGecisleri", [](TypeBuilder<MenuGecisleri>& t) {
    for (const auto& [op, screen] : kScreens) t.operation(op, [screen = screen](MenuGecisleri& m) { m.ac(screen); });
    for (const Language& l : kLanguages)
        for (const auto& [op, screen] : kLanguageScreens)
            t.operation(l.*op, [to = l.*screen](MenuGecisleri& m) { m.ac(to); });
    t.operation("IlerlemedenTekrar", &MenuGecisleri::IlerlemedenTekrar)
        .operation("anamenusecimi", &MenuGecisleri::anamenusecimi)
        .operation("testseceneklerisecimi", &MenuGecisleri::testseceneklerisecimi)
        .operation("ezberlememodullerisecimi", &MenuGecisleri::ezberlememodullerisecimi);
});

}  // namespace

}  // namespace esma
