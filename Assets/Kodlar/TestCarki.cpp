#include "Assets/Kodlar/TestCarki.h"

#include "Assets/Kodlar/CarkModeli.h"
#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/SwitchHandler.h"
#include "Assets/Kodlar/Teker.h"
#include "names/Catalogue.h"

namespace esma {

using namespace teker;

void TestCarki::Start() { hoparlorEsitle(host()); }

void TestCarki::OnPress(const PointerEvent&) {
    if (locked_) return;
    baseAngle = pointerAngle(host(), &object()) - wheelAngle(host(), &object());
}

// The wheel follows the finger only while the summed motion is upwards.
void TestCarki::OnHold(const PointerEvent&) {
    if (locked_) return;
    toplamrotY += host().mouseY() * kRadiansPerUnit;
    if (toplamrotY > 0) host().setRotation(&object(), {0, 0, pointerAngle(host(), &object()) - baseAngle});
}

void TestCarki::OnRelease(const PointerEvent&) {
    if (locked_) return;
    if (toplamrotY <= 0) {
        host().setRotation(&object(), {0, 0, anaaci});
        toplamrotY = 0;
        return;
    }
    ileri();
}

// The down arrow is a drag down: the wheel stays where it rests.
void TestCarki::Update() {
    if (locked_ || host().pointerHeld()) return;
    if (host().keyDown(Key::Up)) ileri();
    else if (host().keyDown(Key::Down)) host().setRotation(&object(), {0, 0, anaaci});
}

void TestCarki::ileri() {
    host().setRotation(&object(), {0, 0, anaaci + kSlot});
    ilkbuton = slotAfter(ilkbuton, 1);
    anaaci += kSlot;
    beslearti(ilkbuton);
}

void TestCarki::atla(int steps) {
    silent_ = true;
    for (int i = 0; i < steps; ++i) ileri();
    silent_ = false;
}

void TestCarki::beslearti(int a) {
    int r = slotAfter(a, -1);
    std::string previous;
    if (!slotName(host(), r, previous)) return;
    const std::string& front = named(esmalar, nameShown(a, r, numberOf(esmalar, previous)));
    Object* frontSlot = host().findWithTag(tag(a));
    if (!host().hasPicture(frontSlot)) return;
    host().setPicture(frontSlot, host().loadPicture(names::wheelPicture(front)));
    if (process().ses && !silent_) {
        int player = host().addSoundPlayer(&object());
        host().playOnce(&object(), player, host().loadSound(names::sound(front)));
    }
    int t = entering(a, 1);
    std::string shown;
    if (!slotName(host(), a, shown)) return;
    const std::string& ahead = named(esmalar, nameShown(t, a, numberOf(esmalar, shown)));
    Object* aheadSlot = host().findWithTag(tag(t));
    if (!host().hasPicture(aheadSlot)) return;
    const names::Entry* e = names::entryFor(ahead);
    const bool asked = hidden_.count(t) && (range_.empty() || (e && range_.count(e->number)));
    host().setPicture(aheadSlot, host().loadPicture(asked ? "SoruIsareti" : names::wheelPicture(ahead)));
    if (anaaci >= 360) anaaci -= 360;
    toplamrotY = 0;
}

}  // namespace esma
