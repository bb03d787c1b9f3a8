#include "Assets/Kodlar/Yenirotatekodumuz.h"

#include "Assets/Kodlar/CarkModeli.h"
#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/SwitchHandler.h"
#include "Assets/Kodlar/Teker.h"
#include "host/ComponentEntry.h"

namespace esma {

using namespace teker;

namespace {
constexpr double kSpeakDelay = 0.2;
}  // namespace

void Yenirotatekodumuz::Start() { hoparlorEsitle(host()); }

void Yenirotatekodumuz::OnPress(const PointerEvent&) {
    baseAngle = pointerAngle(host(), &object()) - wheelAngle(host(), &object());
}

void Yenirotatekodumuz::OnHold(const PointerEvent&) {
    toplamrotY += host().mouseY() * kRadiansPerUnit;
    host().setRotation(&object(), {0, 0, pointerAngle(host(), &object()) - baseAngle});
}

void Yenirotatekodumuz::OnRelease(const PointerEvent&) {
    if (toplamrotY > 0) {
        ileri();
    } else if (toplamrotY < 0) {
        geri();
    } else {
        host().setRotation(&object(), {0, 0, anaaci});
        toplamrotY = 0;
    }
}

// A key pressed while a finger turns the wheel would turn it twice for one release.
void Yenirotatekodumuz::Update() {
    if (host().pointerHeld()) return;
    if (host().keyDown(Key::Up)) ileri();
    else if (host().keyDown(Key::Down)) geri();
}

void Yenirotatekodumuz::ileri() {
    host().setRotation(&object(), {0, 0, anaaci + kSlot});
    ilkbuton = slotAfter(ilkbuton, 1);
    anaaci += kSlot;
    beslearti(ilkbuton);
}

void Yenirotatekodumuz::geri() {
    host().setRotation(&object(), {0, 0, anaaci - kSlot});
    ilkbuton = slotAfter(ilkbuton, -1);
    anaaci -= kSlot;
    besleeksi(ilkbuton);
}

// A refill that fails leaves anaaci out of range and toplamrotY summed into the next press.
void Yenirotatekodumuz::beslearti(int a) {
    int t = entering(a, 1);
    int r = slotAfter(t, -1);
    std::string readName, readPicture, front;
    if (!slotName(host(), r, readName, &readPicture)) return;
    host().debugLog(readPicture);
    if (!slotName(host(), a, front)) return;
    esmases = front;
    const std::string& written = named(esmalar, nameShown(t, r, numberOf(esmalar, readName)));
    Object* slot = host().findWithTag(tag(t));
    if (!host().hasPicture(slot)) return;
    host().setPicture(slot, host().loadPicture(names::wheelPicture(written)));
    host().debugLog(written);
    if (process().ses) host().start(sesbekletme());
    if (anaaci >= 360) anaaci -= 360;
    toplamrotY = 0;
}

void Yenirotatekodumuz::besleeksi(int b) {
    int t = entering(b, -1);
    int r = slotAfter(t, 1);
    std::string readName, front;
    if (!slotName(host(), r, readName) || !slotName(host(), b, front)) return;
    esmases = front;
    int n = numberOf(esmalar, readName);
    if (n == 0) return;  // no Name to go back from
    const std::string& written = named(esmalar, nameShown(t, r, n));
    Object* slot = host().findWithTag(tag(t));
    if (!host().hasPicture(slot)) return;
    host().setPicture(slot, host().loadPicture(names::wheelPicture(written)));
    if (process().ses) host().start(sesbekletme());
    if (anaaci <= -360) anaaci += 360;
    toplamrotY = 0;
}

Routine Yenirotatekodumuz::sesbekletme() {
    co_await host().wait(kSpeakDelay);
    host().playOnce(&object(), host().loadSound(names::sound(esmases)));
}

// What a design may set and bind on it.
namespace {
ComponentEntry<Yenirotatekodumuz> kEntry("Yenirotatekodumuz", [](TypeBuilder<Yenirotatekodumuz>& t) {
    t.field("ilkbuton", &Yenirotatekodumuz::ilkbuton)
        .field("baseAngle", &Yenirotatekodumuz::baseAngle)
        .field("anaaci", &Yenirotatekodumuz::anaaci)
        .field("toplamrotY", &Yenirotatekodumuz::toplamrotY)
        .field("esmases", &Yenirotatekodumuz::esmases);
});
}  // namespace

}  // namespace esma
