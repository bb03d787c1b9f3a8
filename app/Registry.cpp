#include "app/Registry.h"

#include "Assets/Kodlar/DilMetni.h"
#include "Assets/Kodlar/GirisSahnesi.h"
#include "Assets/Kodlar/MenuGecisleri.h"
#include "Assets/Kodlar/SayacDonmeYeni.h"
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

void processValues(Registry& r) {
    r.value("SayacDonmeYeni.aktifsatir", [] { return Json(SayacDonmeYeni::aktifsatir); });
    r.onNewProcess(SayacDonmeYeni::startProcess);
}

}  // namespace

void registerApp(Registry& registry) {
    shell(registry);
    processValues(registry);
}

}  // namespace esma
