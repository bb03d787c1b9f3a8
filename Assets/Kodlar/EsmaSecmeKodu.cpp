#include "Assets/Kodlar/EsmaSecmeKodu.h"

#include "Assets/Kodlar/resimatama.h"
#include "host/ComponentEntry.h"

namespace esma {

namespace {

struct SlotRecord {
    const char* slot;
    const char* picture;
    const char* caption;
    const char* target;
    const char* count;
};

const SlotRecord kRecords[] = {{"slot1", "Esma1", "Altyazi1", "Hedefsayi1", "Carisayi1"},
                               {"slot2", "Esma2", "Altyazi2", "Hedefsayi2", "Carisayi2"},
                               {"slot3", "Esma3", "Altyazi3", "Hedefsayi3", "Carisayi3"}};

const Vec3 kShown{0, 0, 0}, kHidden{0, 90, 0};

}  // namespace

// Back quits here too; it never returns to the tasbih. Enter confirms, as on any form.
void EsmaSecmeKodu::Update() {
    if (host().backPressed()) host().quit();
    else if (host().keyDown("Return") || host().keyDown("Keypad Enter")) secimtamam();
}

void EsmaSecmeKodu::TiklaSec() {
    host().setRotation(unlem, kHidden);
    Object* button = host().lastSelected();
    esma = host().picture(button);
    host().setPicture(host().findWithTag("BosDaire"), esma);
    esmaisim = esma.name;
    BosDaire = host().child(button, "Image/Text");
    AltYazi = host().text(BosDaire);
    host().setText(host().findWithTag("Altyazi"), AltYazi);
}

void EsmaSecmeKodu::secimtamam() {
    if (!esmaisim) {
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
    std::string slot = store.getText("slot");
    for (const auto& r : kRecords)
        if (slot == r.slot) {
            store.setText(r.picture, *esmaisim);
            store.setText(r.caption, AltYazi);
            store.setInt(r.target, sayi);
            store.setInt(r.count, 0);
        }
    secmedenmi = true;
    host().loadScreen("Tesbih");
}

void EsmaSecmeKodu::secimiptal() {
    secmedenmi = false;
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
        .operation("TiklaSec", &EsmaSecmeKodu::TiklaSec)
        .operation("secimtamam", &EsmaSecmeKodu::secimtamam)
        .operation("secimiptal", &EsmaSecmeKodu::secimiptal);
});
}  // namespace

namespace {
ProcessValue kSecmedenmi("EsmaSecmeKodu.secmedenmi", [] { return Json(EsmaSecmeKodu::secmedenmi); },
                               EsmaSecmeKodu::startProcess);
ProcessValue kEsmaisim("EsmaSecmeKodu.esmaisim",
                             [] { return EsmaSecmeKodu::esmaisim ? Json(*EsmaSecmeKodu::esmaisim) : Json(); });
}  // namespace

}  // namespace esma
