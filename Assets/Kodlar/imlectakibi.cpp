#include "Assets/Kodlar/imlectakibi.h"

#include <algorithm>
#include <cmath>

#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/SwitchHandlerEfekt.h"
#include "host/ComponentEntry.h"

namespace esma {

void imlectakibi::Start() {
    if (particle) host().stopParticles(particle);
}

// The approach does not depend on the frame rate: after one second, e^-speed of the way is left.
void imlectakibi::Update() {
    if (host().pointerPressed() && process().dokunmaEfekti) {
        if (!particle) return;
        host().playParticles(particle);
    }
    if (host().pointerHeld()) {
        Vec2 p = host().pointerPosition();
        Vec3 target = host().screenToWorld({p.x, p.y, distanceFromCamera});
        float a = std::clamp(1 - std::exp(-speed * host().deltaTime()), 0.0f, 1.0f);
        Vec3 at = host().position(&object());
        host().setPosition(&object(), at + (target - at) * a);
    }
    if (host().pointerReleased() && particle) host().stopParticles(particle);
}

// What a design may set and bind on it.
namespace {
ComponentEntry<imlectakibi> kEntry("imlectakibi", [](TypeBuilder<imlectakibi>& t) {
    t.field("particle", &imlectakibi::particle)
        .field("speed", &imlectakibi::speed)
        .field("distanceFromCamera", &imlectakibi::distanceFromCamera);
});
}  // namespace

}  // namespace esma
