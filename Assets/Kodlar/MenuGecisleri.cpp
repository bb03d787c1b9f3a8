#include "Assets/Kodlar/MenuGecisleri.h"

#include "Assets/Kodlar/SayacDonmeYeni.h"
#include "host/ComponentEntry.h"

namespace esma {

void MenuGecisleri::Update() {
    if (host().backPressed()) host().quit();
}

void MenuGecisleri::MenudenAyarlar() { host().loadScreen("Ayarlar"); }
void MenuGecisleri::EzberlemeModullerindenPetek() { host().loadScreen("Petek"); }
void MenuGecisleri::EzberlemeModullerindenSimit() { host().loadScreen("Simit"); }
void MenuGecisleri::EzberlemeModullerindenSayac() { host().loadScreen("Sayac"); }
void MenuGecisleri::TasliZemineGecis() { host().loadScreen("Taslizemin"); }
void MenuGecisleri::TestSeceneklerindenKolay() { host().loadScreen("KolayTest"); }
void MenuGecisleri::TestSeceneklerindenOrta() { host().loadScreen("OrtaTest"); }
void MenuGecisleri::TestSeceneklerindenZor() { host().loadScreen("ZorTest"); }
void MenuGecisleri::tesbih() { host().loadScreen("Tesbih"); }
void MenuGecisleri::DildenTurkceye() { host().loadScreen("TurkceTanitimSahnesi"); }
void MenuGecisleri::DildenIngilizceye() { host().loadScreen("IngilizceTanitimSahnesi"); }
void MenuGecisleri::DildenArapcaya() { host().loadScreen("ArapcaTanitimSahnesi"); }
void MenuGecisleri::DildenAlmancaya() { host().loadScreen("AlmancaTanitimSahnesi"); }
void MenuGecisleri::MenudenDilSecmeSayfasina() { host().loadScreen("ilkdilsayfasi"); }
void MenuGecisleri::AnaMenuturkce() { host().loadScreen("AnaMenuTurkce"); }
void MenuGecisleri::anamenuingilizce() { host().loadScreen("AnaMenuIngilizce"); }
void MenuGecisleri::anamenuarapca() { host().loadScreen("AnaMenuArapca"); }
void MenuGecisleri::anamenualmanca() { host().loadScreen("AnaMenuAlmanca"); }
void MenuGecisleri::ezberlememodullerituuurkce() { host().loadScreen("EzberlemeModulleriTurkce"); }
void MenuGecisleri::ezberlememodulleriingilizce() { host().loadScreen("EzberlemeModulleriIngilizce"); }
void MenuGecisleri::ezberlememodulleriarapca() { host().loadScreen("EzberlemeModulleriArapca"); }
void MenuGecisleri::ezberlememodullerialmanca() { host().loadScreen("EzberlemeModulleriAlmanca"); }
void MenuGecisleri::Testturkce() { host().loadScreen("TestSecenekleriTurkce"); }
void MenuGecisleri::testingilicze() { host().loadScreen("TestSecenekleriIngilizce"); }
void MenuGecisleri::testarapca() { host().loadScreen("TestSecenekleriArapca"); }
void MenuGecisleri::testalmanca() { host().loadScreen("TestSecenekleriAlmanca"); }

// Each language is checked in turn, reading "Lang" afresh; only one can match.
void MenuGecisleri::anamenusecimi() {
    SayacDonmeYeni::aktifsatir = 1;
    SettingsStore& s = host().store();
    if (s.getInt("Lang") == 1) AnaMenuturkce();
    if (s.getInt("Lang") == 2) anamenuingilizce();
    if (s.getInt("Lang") == 3) anamenuarapca();
    if (s.getInt("Lang") == 4) anamenualmanca();
}

void MenuGecisleri::testseceneklerisecimi() {
    SettingsStore& s = host().store();
    if (s.getInt("Lang") == 1) Testturkce();
    if (s.getInt("Lang") == 2) testingilicze();
    if (s.getInt("Lang") == 3) testarapca();
    if (s.getInt("Lang") == 4) testalmanca();
}

void MenuGecisleri::ezberlememodullerisecimi() {
    SayacDonmeYeni::aktifsatir = 1;
    SettingsStore& s = host().store();
    if (s.getInt("Lang") == 1) ezberlememodullerituuurkce();
    if (s.getInt("Lang") == 2) ezberlememodulleriingilizce();
    if (s.getInt("Lang") == 3) ezberlememodulleriarapca();
    if (s.getInt("Lang") == 4) ezberlememodullerialmanca();
}

// What a design may set and bind on it.
namespace {
ComponentEntry<MenuGecisleri> kEntry("MenuGecisleri", [](TypeBuilder<MenuGecisleri>& t) {
    t.operation("MenudenAyarlar", &MenuGecisleri::MenudenAyarlar)
        .operation("EzberlemeModullerindenPetek", &MenuGecisleri::EzberlemeModullerindenPetek)
        .operation("EzberlemeModullerindenSimit", &MenuGecisleri::EzberlemeModullerindenSimit)
        .operation("EzberlemeModullerindenSayac", &MenuGecisleri::EzberlemeModullerindenSayac)
        .operation("TasliZemineGecis", &MenuGecisleri::TasliZemineGecis)
        .operation("TestSeceneklerindenKolay", &MenuGecisleri::TestSeceneklerindenKolay)
        .operation("TestSeceneklerindenOrta", &MenuGecisleri::TestSeceneklerindenOrta)
        .operation("TestSeceneklerindenZor", &MenuGecisleri::TestSeceneklerindenZor)
        .operation("tesbih", &MenuGecisleri::tesbih)
        .operation("DildenTurkceye", &MenuGecisleri::DildenTurkceye)
        .operation("DildenIngilizceye", &MenuGecisleri::DildenIngilizceye)
        .operation("DildenArapcaya", &MenuGecisleri::DildenArapcaya)
        .operation("DildenAlmancaya", &MenuGecisleri::DildenAlmancaya)
        .operation("MenudenDilSecmeSayfasina", &MenuGecisleri::MenudenDilSecmeSayfasina)
        .operation("AnaMenuturkce", &MenuGecisleri::AnaMenuturkce)
        .operation("anamenuingilizce", &MenuGecisleri::anamenuingilizce)
        .operation("anamenuarapca", &MenuGecisleri::anamenuarapca)
        .operation("anamenualmanca", &MenuGecisleri::anamenualmanca)
        .operation("ezberlememodullerituuurkce", &MenuGecisleri::ezberlememodullerituuurkce)
        .operation("ezberlememodulleriingilizce", &MenuGecisleri::ezberlememodulleriingilizce)
        .operation("ezberlememodulleriarapca", &MenuGecisleri::ezberlememodulleriarapca)
        .operation("ezberlememodullerialmanca", &MenuGecisleri::ezberlememodullerialmanca)
        .operation("Testturkce", &MenuGecisleri::Testturkce)
        .operation("testingilicze", &MenuGecisleri::testingilicze)
        .operation("testarapca", &MenuGecisleri::testarapca)
        .operation("testalmanca", &MenuGecisleri::testalmanca)
        .operation("anamenusecimi", &MenuGecisleri::anamenusecimi)
        .operation("testseceneklerisecimi", &MenuGecisleri::testseceneklerisecimi)
        .operation("ezberlememodullerisecimi", &MenuGecisleri::ezberlememodullerisecimi);
});
}  // namespace

}  // namespace esma
