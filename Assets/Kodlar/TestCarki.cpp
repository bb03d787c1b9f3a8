#include "Assets/Kodlar/TestCarki.h"

#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/SwitchHandler.h"
#include "Assets/Kodlar/Teker.h"

namespace esma {

using namespace teker;

void TestCarki::Start() { hoparlorEsitle(host()); }

void TestCarki::OnPress(const PointerEvent&) {
    baseAngle = pointerAngle(host(), &object()) - wheelAngle(host(), &object());
}

// The wheel follows the finger only while the summed motion is upwards.
void TestCarki::OnHold(const PointerEvent&) {
    toplamrotY += host().mouseY() * kRadiansPerUnit;
    if (toplamrotY > 0) host().setRotation(&object(), {0, 0, pointerAngle(host(), &object()) - baseAngle});
}

void TestCarki::OnRelease(const PointerEvent&) {
    if (toplamrotY <= 0) {
        host().setRotation(&object(), {0, 0, anaaci});
        toplamrotY = 0;
        return;
    }
    ileri();
}

// The down arrow is a drag down: the wheel stays where it rests.
void TestCarki::Update() {
    if (host().pointerHeld()) return;
    if (host().keyDown(Key::Up)) ileri();
    else if (host().keyDown(Key::Down)) host().setRotation(&object(), {0, 0, anaaci});
}

void TestCarki::ileri() {
    host().setRotation(&object(), {0, 0, anaaci + kSlot});
    ilkbuton = ilkbuton == 9 ? 1 : ilkbuton + 1;
    anaaci += kSlot;
    beslearti(ilkbuton);
}

void TestCarki::beslearti(int a) {
    int r = a - 1 >= 1 ? a - 1 : a + 8;
    std::string previous;
    if (!slotName(host(), r, previous)) return;
    int i = names::indexOf(esmalar, previous);
    const std::string& front = i == names::kCount - 1 ? esmalar[0] : esmalar[i + 1];
    Object* frontSlot = host().findWithTag(tag(a));
    if (!host().hasPicture(frontSlot)) return;
    host().setPicture(frontSlot, host().loadPicture(names::wheelPicture(front)));
    if (process().ses) {
        int player = host().addSoundPlayer(&object());
        host().playOnce(&object(), player, host().loadSound(names::sound(front)));
    }
    int t = a + 4 < 10 ? a + 4 : a - 5;
    std::string shown;
    if (!slotName(host(), a, shown)) return;
    int k = names::indexOf(esmalar, shown);
    const std::string& ahead = esmalar[(k + 4) % names::kCount];
    Object* aheadSlot = host().findWithTag(tag(t));
    if (!host().hasPicture(aheadSlot)) return;
    host().setPicture(aheadSlot, host().loadPicture(hidden_.count(t) ? "SoruIsareti" : names::wheelPicture(ahead)));
    if (anaaci >= 360) anaaci -= 360;
    toplamrotY = 0;
}

}  // namespace esma
