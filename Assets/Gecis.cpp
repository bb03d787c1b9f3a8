#include "Assets/Gecis.h"

#include "host/ComponentEntry.h"

namespace esma {

void Gecis::Start() { anim = host().hasAnimator(&object()) ? &object() : nullptr; }

void Gecis::Update() {
    if (anim && host().keyDown(Key::Space)) host().trigger(anim, "Gecis");
}

// What a design may set and bind on it.
namespace {
ComponentEntry<Gecis> kEntry("Gecis", [](TypeBuilder<Gecis>& t) {
    t.field("anim", &Gecis::anim);
});
}  // namespace

}  // namespace esma
