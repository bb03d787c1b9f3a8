#include "Assets/Kodlar/SagdanSola.h"

#include <cmath>

#include "Assets/Kodlar/Settings.h"
#include "Assets/Kodlar/Swipexdeneme.h"
#include "host/ComponentEntry.h"
#include "names/Languages.h"

namespace esma {

void SagdanSola::Start() {
    const names::Language* lang = names::languageOf(settings::get(host().store(), settings::kLang));
    if (!lang || !lang->rightToLeft) return;
    if (sayfa > 0) sayfalariCevir();
    else aynala();
}

// A child at page p (x = p·width + its place on the page) moves to page -p, so the strip still
// shows page 1 where it did and the later pages lie to its left. The swipe then stands on its
// last page counted from the left, and a swipe to the right, towards the strip's start, goes on.
void SagdanSola::sayfalariCevir() {
    for (Object* c : host().children(&object())) {
        Vec3 p = host().localPosition(c);
        float page = std::round(p.x / sayfa);
        float within = p.x - page * sayfa;
        host().setLocalPosition(c, {-page * sayfa + (sayfaIci ? -within : within), p.y, p.z});
    }
    if (auto* swipe = host().component<Swipexdeneme>(&object()))
        swipe->currentPage = swipe->totalPages + 1 - swipe->currentPage;
}

void SagdanSola::aynala() {
    for (Object* c : etiket.empty() ? host().children(&object()) : host().findAllWithTag(etiket)) {
        Vec3 p = host().localPosition(c);
        host().setLocalPosition(c, {2 * merkez - p.x, p.y, p.z});
        if (hizala && host().hasLabel(c)) host().mirrorTextAlign(c);
    }
}

// What a design may set and bind on it.
namespace {
ComponentEntry<SagdanSola> kEntry("SagdanSola", [](TypeBuilder<SagdanSola>& t) {
    t.field("sayfa", &SagdanSola::sayfa).field("sayfaIci", &SagdanSola::sayfaIci).field("merkez", &SagdanSola::merkez)
        .field("etiket", &SagdanSola::etiket).field("hizala", &SagdanSola::hizala);
});
}  // namespace

}  // namespace esma
