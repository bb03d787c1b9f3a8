#include "Assets/Kodlar/EsmaSecmeKodu.h"

#include "Assets/Kodlar/resimatama.h"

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

}  // namespace esma
