#include "Assets/Kodlar/Tik.h"

#include "Assets/Kodlar/Settings.h"
#include "host/ComponentEntry.h"
#include "names/Languages.h"

namespace esma {

// False when a language button is missing: the step ends there.
bool Tik::plainAll() {
    for (const auto& l : names::kLanguages) {
        Object* o = host().findWithTag(l.pageTag);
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
    if (const names::Language* l = names::languageOf(settings::get(host().store(), settings::kLang))) etiket = l->pageTag;
    highlight();
}

void Tik::Butonton() {
    if (!plainAll()) return;
    isim = host().name(host().lastSelected());
    for (const auto& l : names::kLanguages)
        if (isim == l.pageButton) {
            etiket = l.pageTag;
            settings::set(host().store(), settings::kLang, l.code);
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
