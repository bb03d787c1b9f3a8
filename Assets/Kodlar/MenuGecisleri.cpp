#include "Assets/Kodlar/MenuGecisleri.h"

#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/SayacDonmeYeni.h"
#include "Assets/Kodlar/Settings.h"
#include "host/ComponentEntry.h"
#include "names/Languages.h"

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
void MenuGecisleri::byLanguage(const char* names::Language::*screen) {
    for (const names::Language& l : names::kLanguages)
        if (settings::get(host().store(), settings::kLang) == l.code) host().loadScreen(l.*screen);
}

void MenuGecisleri::anamenusecimi() {
    process().aktifsatir = 1;
    byLanguage(&names::Language::mainMenu);
}

void MenuGecisleri::testseceneklerisecimi() { byLanguage(&names::Language::tests); }

void MenuGecisleri::ezberlememodullerisecimi() {
    process().aktifsatir = 1;
    byLanguage(&names::Language::memorizing);
}

void MenuGecisleri::EzberlemeModullerindenAlistirma() {
    process().alistirmaTestten = false;
    host().loadScreen("Alistirma");
}

void MenuGecisleri::TestSeceneklerindenAlistirma() {
    process().alistirmaTestten = true;
    host().loadScreen("Alistirma");
}

void MenuGecisleri::AlistirmadanGeri() {
    if (process().alistirmaTestten) testseceneklerisecimi();
    else ezberlememodullerisecimi();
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
const std::pair<const char* names::Language::*, const char* names::Language::*> kLanguageScreens[] = {
    {&names::Language::toMainMenu, &names::Language::mainMenu},
    {&names::Language::toMemorizing, &names::Language::memorizing},
    {&names::Language::toTests, &names::Language::tests},
    {&names::Language::toIntroduction, &names::Language::introduction},
};

ComponentEntry<MenuGecisleri> kEntry("MenuGecisleri", [](TypeBuilder<MenuGecisleri>& t) {
    for (const auto& [op, screen] : kScreens) t.operation(op, [screen = screen](MenuGecisleri& m) { m.ac(screen); });
    for (const names::Language& l : names::kLanguages)
        for (const auto& [op, screen] : kLanguageScreens)
            t.operation(l.*op, [to = l.*screen](MenuGecisleri& m) { m.ac(to); });
    t.operation("IlerlemedenTekrar", &MenuGecisleri::IlerlemedenTekrar)
        .operation("anamenusecimi", &MenuGecisleri::anamenusecimi)
        .operation("testseceneklerisecimi", &MenuGecisleri::testseceneklerisecimi)
        .operation("ezberlememodullerisecimi", &MenuGecisleri::ezberlememodullerisecimi)
        .operation("EzberlemeModullerindenAlistirma", &MenuGecisleri::EzberlemeModullerindenAlistirma)
        .operation("TestSeceneklerindenAlistirma", &MenuGecisleri::TestSeceneklerindenAlistirma)
        .operation("AlistirmadanGeri", &MenuGecisleri::AlistirmadanGeri);
});

}  // namespace

}  // namespace esma
