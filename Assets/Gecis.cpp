#include "Assets/Gecis.h"

namespace esma {

void Gecis::Start() { anim = host().hasAnimator(&object()) ? &object() : nullptr; }

void Gecis::Update() {
    if (anim && host().keyDown("space")) host().trigger(anim, "Gecis");
}

}  // namespace esma
