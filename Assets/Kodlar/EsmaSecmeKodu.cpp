#include "Assets/Kodlar/EsmaSecmeKodu.h"

#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/Settings.h"
#include "Assets/Kodlar/resimatama.h"
#include "host/ComponentEntry.h"

namespace esma {

namespace {

const Vec3 kShown{0, 0, 0}, kHidden{0, 90, 0};

}  // namespace

// Back quits here too; it never returns to the tasbih. Enter confirms, as on any form.
void EsmaSecmeKodu::Update() {
    if (host().backPressed()) host().quit();
    else if (host().keyDown(Key::Enter)) secimtamam();
}

void EsmaSecmeKodu::TiklaSec() {
    host().setRotation(unlem, kHidden);
    Object* button = host().lastSelected();
    esma = host().picture(button);
    host().setPicture(host().findWithTag("BosDaire"), esma);
    process().esmaisim = esma.name;
    BosDaire = host().child(button, "Image/Text");
    AltYazi = host().text(BosDaire);
    host().setText(host().findWithTag("Altyazi"), AltYazi);
    halkayiKoy(button);
}

// The ring and the Names are children of the strip, so it moves with the page it marks.
void EsmaSecmeKodu::halkayiKoy(Object* button) {
    if (!secimHalkasi || !button) return;
    Vec3 at = host().localPosition(button);
    host().setLocalPosition(secimHalkasi, {at.x, at.y, host().localPosition(secimHalkasi).z});
    host().setRotation(secimHalkasi, kShown);
}

void EsmaSecmeKodu::secimtamam() {
    if (!process().esmaisim) {
        host().setRotation(unlem, kShown);
        return;
    }
    HedefSayi = host().inputText(GirisKutusu);
    int typed = 0;
    if (!parseDecimal(HedefSayi, typed) || typed < 0 || typed > kMostTarget) {
        host().setRotation(uyari, kShown);
        return;
    }
    sayi = typed;
    SettingsStore& store = host().store();
    std::string slot = settings::get(store, settings::kSlot);
    for (const auto& r : settings::kSlots)
        if (slot == r.slot) {
            WritesTogether together(store);  // the slot is one record: never half the old one
            settings::set(store, r.picture, *process().esmaisim);
            settings::set(store, r.caption, AltYazi);
            settings::set(store, r.target, sayi);
            settings::set(store, r.count, 0);
        }
    process().secmedenmi = true;
    host().loadScreen("Tesbih");
}

void EsmaSecmeKodu::secimiptal() {
    process().secmedenmi = false;
    host().loadScreen("Tesbih");
}

// What a design may set and bind on it.
namespace {
ComponentEntry<EsmaSecmeKodu> kEntry("EsmaSecmeKodu", [](TypeBuilder<EsmaSecmeKodu>& t) {
    t.field("AltYazi", &EsmaSecmeKodu::AltYazi)
        .field("esma", &EsmaSecmeKodu::esma)
        .field("BosDaire", &EsmaSecmeKodu::BosDaire)
        .field("GirisKutusu", &EsmaSecmeKodu::GirisKutusu)
        .field("HedefSayi", &EsmaSecmeKodu::HedefSayi)
        .field("sayi", &EsmaSecmeKodu::sayi)
        .field("unlem", &EsmaSecmeKodu::unlem)
        .field("uyari", &EsmaSecmeKodu::uyari)
        .field("secimHalkasi", &EsmaSecmeKodu::secimHalkasi)
        .operation("TiklaSec", &EsmaSecmeKodu::TiklaSec)
        .operation("secimtamam", &EsmaSecmeKodu::secimtamam)
        .operation("secimiptal", &EsmaSecmeKodu::secimiptal);
});
}  // namespace

}  // namespace esma
