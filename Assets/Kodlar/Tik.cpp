#include "Assets/Kodlar/Tik.h"

#include "host/ComponentEntry.h"

namespace esma {

namespace {

struct Language {
    int code;
    const char* button;
    const char* tag;
};

const Language kLanguages[] = {{1, "Turkce", "TrRes"}, {2, "Ingilizce", "EnRes"}, {3, "Arapca", "ArRes"}, {4, "Almanca", "DeRes"}};

}  // namespace

// False when a language button is missing: the step ends there.
bool Tik::plainAll() {
    for (const auto& l : kLanguages) {
        Object* o = host().findWithTag(l.tag);
        if (!host().hasImage(o)) return false;
        host().setPicture(o, Lacivert);
    }
    return true;
}

void Tik::highlight() {
    Object* chosen = host().findWithTag(etiket);
    if (host().hasImage(chosen)) host().setPicture(chosen, newImage);
}

void Tik::Start() {
    if (!plainAll()) return;
    int lang = host().store().getInt("Lang");
    for (const auto& l : kLanguages)
        if (l.code == lang) etiket = l.tag;
    highlight();
}

void Tik::Butonton() {
    if (!plainAll()) return;
    isim = host().name(host().lastSelected());
    for (const auto& l : kLanguages)
        if (isim == l.button) {
            etiket = l.tag;
            host().store().setInt("Lang", l.code);
        }
    highlight();
}

void Tik::Buton() { Butonton(); }

// What a design may set and bind on it.
namespace {
ComponentEntry<Tik> kEntry("Tik", [](TypeBuilder<Tik>& t) {
    t.field("newImage", &Tik::newImage)
        .field("Lacivert", &Tik::Lacivert)
        .field("isim", &Tik::isim)
        .field("etiket", &Tik::etiket)
        .operation("Butonton", &Tik::Butonton)
        .operation("Buton", &Tik::Buton);
});
}  // namespace

}  // namespace esma
