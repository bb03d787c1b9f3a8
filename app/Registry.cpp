#include "app/Registry.h"

#include "Assets/Kodlar/DilMetni.h"
#include "Assets/Kodlar/EsmaSecmeKodu.h"
#include "Assets/BalonRengi.h"
#include "Assets/Gecis.h"
#include "Assets/Kodlar/butonrotationlock.h"
#include "Assets/Kodlar/butonsinir.h"
#include "Assets/Kodlar/imlectakibi.h"
#include "Assets/TesbikTiklama.h"
#include "Assets/Kodlar/GirisSahnesi.h"
#include "Assets/Kodlar/MenuGecisleri.h"
#include "Assets/Kodlar/SayacDonmeYeni.h"
#include "Assets/Kodlar/SayacPanel.h"
#include "Assets/Kodlar/SayacTiklamaYeni.h"
#include "Assets/Kodlar/SesSimgesi.h"
#include "Assets/Kodlar/OrtaTest.h"
#include "Assets/Kodlar/Test.h"
#include "Assets/Kodlar/Yenirotatekodumuz.h"
#include "Assets/Kodlar/ZorTest.h"
#include "Assets/Kodlar/resimatama.h"
#include "Assets/Kodlar/Swipexdeneme.h"
#include "Assets/Kodlar/SwitchHandler.h"
#include "Assets/Kodlar/SwitchHandlerEfekt.h"
#include "Assets/Kodlar/Tik.h"
#include "Assets/Kodlar/exitapp.h"
#include "Assets/Kodlar/ilkcalistirmakodu.h"

namespace esma {

namespace {

void shell(Registry& r) {
    r.add<ilkcalistirmakodu>("ilkcalistirmakodu");
    r.add<GirisSahnesi>("GirisSahnesi").field("yolbutonu", &GirisSahnesi::yolbutonu);
    r.add<exitapp>("exitapp");
    r.add<Tik>("Tik")
        .field("newImage", &Tik::newImage)
        .field("Lacivert", &Tik::Lacivert)
        .field("isim", &Tik::isim)
        .field("etiket", &Tik::etiket)
        .operation("Butonton", &Tik::Butonton)
        .operation("Buton", &Tik::Buton);
    r.add<DilMetni>("DilMetni")
        .field("tr", &DilMetni::tr)
        .field("en", &DilMetni::en)
        .field("ar", &DilMetni::ar)
        .field("de", &DilMetni::de)
        .field("aynala", &DilMetni::aynala)
        .field("resimAr", &DilMetni::resimAr);
    r.add<MenuGecisleri>("MenuGecisleri")
        .operation("MenudenAyarlar", &MenuGecisleri::MenudenAyarlar)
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
}

void switches(Registry& r) {
    r.add<SwitchHandler>("SwitchHandler")
        .field("sesacik", &SwitchHandler::sesacik)
        .field("seskapali", &SwitchHandler::seskapali)
        .field("hoparlor", &SwitchHandler::hoparlor)
        .field("backgroundimage", &SwitchHandler::backgroundimage)
        .field("switchBtn", &SwitchHandler::switchBtn)
        .field("switchBtn1", &SwitchHandler::switchBtn1)
        .field("oncolor", &SwitchHandler::oncolor)
        .field("offcolor", &SwitchHandler::offcolor)
        .field("switchState", &SwitchHandler::switchState)
        .field("switchstateefekt", &SwitchHandler::switchstateefekt)
        .operation("OnSwitchButtonClicked", &SwitchHandler::OnSwitchButtonClicked)
        .operation("OnSwitchEffectClicked", &SwitchHandler::OnSwitchEffectClicked)
        .operation("SesAyari", &SwitchHandler::SesAyari);
    r.add<SwitchHandlerEfekt>("SwitchHandlerEfekt")
        .field("backgroundimage", &SwitchHandlerEfekt::backgroundimage)
        .field("switchBtn1", &SwitchHandlerEfekt::switchBtn1)
        .field("oncolor", &SwitchHandlerEfekt::oncolor)
        .field("offcolor", &SwitchHandlerEfekt::offcolor)
        .field("switchstateefekt", &SwitchHandlerEfekt::switchstateefekt)
        .operation("OnSwitchEffectClicked", &SwitchHandlerEfekt::OnSwitchEffectClicked);
    r.add<SesSimgesi>("SesSimgesi");
    r.add<Swipexdeneme>("Swipexdeneme")
        .field("panelLocation", &Swipexdeneme::panelLocation)
        .field("percentThreshold", &Swipexdeneme::percentThreshold)
        .field("easing", &Swipexdeneme::easing)
        .field("totalPages", &Swipexdeneme::totalPages)
        .field("currentPage", &Swipexdeneme::currentPage);
}

void modules(Registry& r) {
    r.add<resimatama>("resimatama")
        .field("esma", &resimatama::esma)
        .field("particle", &resimatama::particle)
        .field("resim", &resimatama::resim)
        .field("seszaman", &resimatama::seszaman)
        .field("slidestop", &resimatama::slidestop)
        .field("SlideButonu", &resimatama::SlideButonu)
        .field("SlideOn", &resimatama::SlideOn)
        .field("SlideOff", &resimatama::SlideOff)
        .operation("btnTest", &resimatama::btnTest)
        .operation("btnTest1", &resimatama::btnTest1);
    r.add<SayacDonmeYeni>("SayacDonmeYeni").field("a", &SayacDonmeYeni::a).field("toplamrotY", &SayacDonmeYeni::toplamrotY);
    r.add<SayacTiklamaYeni>("SayacTiklamaYeni")
        .field("resim", &SayacTiklamaYeni::resim)
        .field("esma", &SayacTiklamaYeni::esma)
        .field("kutuno", &SayacTiklamaYeni::kutuno)
        .field("esmaindex", &SayacTiklamaYeni::esmaindex)
        .operation("sayactiklama", &SayacTiklamaYeni::sayactiklama);
    r.add<SayacPanel>("SayacPanel");
}

template <class C>
void testWheel(Registry& r, const std::string& name) {
    r.add<C>(name)
        .field("ilkbuton", &C::ilkbuton)
        .field("baseAngle", &C::baseAngle)
        .field("anaaci", &C::anaaci)
        .field("toplamrotY", &C::toplamrotY);
}

void wheels(Registry& r) {
    r.add<Yenirotatekodumuz>("Yenirotatekodumuz")
        .field("ilkbuton", &Yenirotatekodumuz::ilkbuton)
        .field("baseAngle", &Yenirotatekodumuz::baseAngle)
        .field("anaaci", &Yenirotatekodumuz::anaaci)
        .field("toplamrotY", &Yenirotatekodumuz::toplamrotY)
        .field("esmases", &Yenirotatekodumuz::esmases);
    testWheel<Test>(r, "Test");
    testWheel<OrtaTest>(r, "OrtaTest");
    testWheel<ZorTest>(r, "ZorTest");
}

void tasbih(Registry& r) {
    using T = TesbikTiklama;
    r.add<T>("TesbikTiklama")
        .field("Hane", &T::Hane)
        .field("characters", &T::characters)
        .field("scoreAmount", &T::scoreAmount)
        .field("scoreAmount1", &T::scoreAmount1)
        .field("scoreAmount2", &T::scoreAmount2)
        .field("Anim", &T::Anim)
        .field("Namaz", &T::Namaz)
        .field("serbest", &T::serbest)
        .field("secbutonu1", &T::secbutonu1)
        .field("secbutonu2", &T::secbutonu2)
        .field("secbutonu3", &T::secbutonu3)
        .field("namazbutonu", &T::namazbutonu)
        .field("secresmi", &T::secresmi)
        .field("namazstring", &T::namazstring)
        .field("tesbihsesacik", &T::tesbihsesacik)
        .field("tesbihseskapali", &T::tesbihseskapali)
        .field("tesbihhoparlor", &T::tesbihhoparlor)
        .field("tesbihses", &T::tesbihses)
        .field("slotlar", &T::slotlar)
        .field("Resim1", &T::Resim1)
        .field("Resim2", &T::Resim2)
        .field("Resim3", &T::Resim3)
        .field("HedefSayi1", &T::HedefSayi1)
        .field("HedefSayi2", &T::HedefSayi2)
        .field("HedefSayi3", &T::HedefSayi3)
        .field("CariSayi1", &T::CariSayi1)
        .field("CariSayi2", &T::CariSayi2)
        .field("CariSayi3", &T::CariSayi3)
        .field("esma", &T::esma)
        .operation("Tiklandimi", &T::Tiklandimi)
        .operation("Serbesttesbih", &T::Serbesttesbih)
        .operation("Namaztesbihi", &T::Namaztesbihi)
        .operation("TesbihSesAyari", &T::TesbihSesAyari)
        .operation("esmaayar", &T::esmaayar)
        .operation("esmayiaktifet", &T::esmayiaktifet);
    using E = EsmaSecmeKodu;
    r.add<E>("EsmaSecmeKodu")
        .field("AltYazi", &E::AltYazi)
        .field("esma", &E::esma)
        .field("BosDaire", &E::BosDaire)
        .field("GirisKutusu", &E::GirisKutusu)
        .field("HedefSayi", &E::HedefSayi)
        .field("sayi", &E::sayi)
        .field("unlem", &E::unlem)
        .field("uyari", &E::uyari)
        .operation("TiklaSec", &E::TiklaSec)
        .operation("secimtamam", &E::secimtamam)
        .operation("secimiptal", &E::secimiptal);
}

void screenBehaviours(Registry& r) {
    r.add<BalonRengi>("BalonRengi")
        .field("ikiparmakTR", &BalonRengi::ikiparmakTR)
        .field("ikiparmakEN", &BalonRengi::ikiparmakEN)
        .field("ikiparmakAR", &BalonRengi::ikiparmakAR)
        .field("ikiparmakAL", &BalonRengi::ikiparmakAL)
        .field("baloncuk", &BalonRengi::baloncuk)
        .field("ikiparmak", &BalonRengi::ikiparmak);
    r.add<Gecis>("Gecis").field("anim", &Gecis::anim);
    r.add<imlectakibi>("imlectakibi")
        .field("particle", &imlectakibi::particle)
        .field("speed", &imlectakibi::speed)
        .field("distanceFromCamera", &imlectakibi::distanceFromCamera);
    r.add<butonrotationlock>("butonrotationlock").field("lockPos", &butonrotationlock::lockPos);
    r.add<butonsinir>("butonsinir");
}

void processValues(Registry& r) {
    r.value("EsmaSecmeKodu.secmedenmi", [] { return Json(EsmaSecmeKodu::secmedenmi); });
    r.value("EsmaSecmeKodu.esmaisim", [] { return EsmaSecmeKodu::esmaisim ? Json(*EsmaSecmeKodu::esmaisim) : Json(); });
    r.onNewProcess(EsmaSecmeKodu::startProcess);
    r.value("SwitchHandler.ses", [] { return Json(SwitchHandler::ses); });
    r.value("SwitchHandler.efekt", [] { return Json(SwitchHandler::efekt); });
    r.value("SwitchHandlerEfekt.efekt", [] { return Json(SwitchHandlerEfekt::efekt); });
    r.onNewProcess(SwitchHandler::startProcess);
    r.onNewProcess(SwitchHandlerEfekt::startProcess);
    r.value("SayacDonmeYeni.aktifsatir", [] { return Json(SayacDonmeYeni::aktifsatir); });
    r.onNewProcess(SayacDonmeYeni::startProcess);
}

}  // namespace

void registerApp(Registry& registry) {
    shell(registry);
    switches(registry);
    modules(registry);
    wheels(registry);
    tasbih(registry);
    screenBehaviours(registry);
    processValues(registry);
}

}  // namespace esma
