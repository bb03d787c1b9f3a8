#include "Assets/Kodlar/resimatama.h"

#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/SwitchHandler.h"
#include "Assets/Kodlar/SwitchHandlerEfekt.h"
#include "host/ComponentEntry.h"

namespace esma {

namespace {
constexpr float kGate = 1.4f;        // seconds in which a second tap is let go
constexpr double kStep = 1.5;        // seconds per Name in the slideshow
}  // namespace

void resimatama::Start() { hoparlorEsitle(host()); }

void resimatama::Update() { seszaman += host().deltaTime(); }

// Leaving the board with a slideshow running must not leave the phone awake for ever.
void resimatama::OnDestroy() {
    if (!slidestop) host().setScreenSleep(false);
}

void resimatama::show(const std::string& name) {
    host().setPicture(resim, host().loadPicture(names::boardPicture(name)));
    if (process().ses) {
        int player = host().addSoundPlayer(&object());
        host().playOnce(&object(), player, host().loadSound(names::sound(name)));
    }
}

void resimatama::btnTest() {
    if (seszaman <= kGate) return;
    seszaman = 0;
    esma = host().name(host().lastSelected());
    int n = 0;
    if (!parseDecimal(esma, n) || n < 1 || n > names::kCount) return;
    esma = esmalar[n - 1];
    if (!resim) return;
    isaretle(host().lastSelected());
    show(esma);
    if (!particle) return;
    if (process().dokunmaEfekti) host().playParticles(particle);
}

Object* resimatama::hucre(int n) const {
    for (Object* o : host().findAllWithTag(hucreEtiketi))
        if (host().name(o) == std::to_string(n)) return o;
    return nullptr;
}

// A mark laid over the cell, not a picture of the cell's own: the cells keep what they show.
void resimatama::isaretle(Object* cell) {
    if (!isaret || !cell) return;
    Vec3 at = host().localPosition(cell);
    host().setLocalPosition(isaret, {at.x, at.y, host().localPosition(isaret).z});
    host().setRotation(isaret, {0, 0, 0});
}

void resimatama::btnTest1() { host().start(bekle()); }

void resimatama::stopped() {
    host().setScreenSleep(false);
    slidestop = true;
    host().setPicture(SlideButonu, SlideOn);
}

Routine resimatama::bekle() {
    if (!slidestop) {
        stopped();
        co_return;
    }
    host().setScreenSleep(true);
    slidestop = false;
    host().setPicture(SlideButonu, SlideOff);
    for (int i = 0;;) {
        esma = esmalar[i];
        if (!resim) co_return;
        isaretle(hucre(i + 1));
        show(esma);
        if (!particle) co_return;
        if (process().slaytEfekti) host().playParticles(particle);
        co_await host().wait(kStep);
        ++i;
        if (slidestop) co_return;
        if (i == names::kCount) {
            stopped();
            co_return;
        }
    }
}

// What a design may set and bind on it.
namespace {
ComponentEntry<resimatama> kEntry("resimatama", [](TypeBuilder<resimatama>& t) {
    t.field("esma", &resimatama::esma)
        .field("particle", &resimatama::particle)
        .field("resim", &resimatama::resim)
        .field("seszaman", &resimatama::seszaman)
        .field("slidestop", &resimatama::slidestop)
        .field("SlideButonu", &resimatama::SlideButonu)
        .field("SlideOn", &resimatama::SlideOn)
        .field("SlideOff", &resimatama::SlideOff)
        .field("hucreEtiketi", &resimatama::hucreEtiketi)
        .field("isaret", &resimatama::isaret)
        .operation("btnTest", &resimatama::btnTest)
        .operation("btnTest1", &resimatama::btnTest1);
});
}  // namespace

}  // namespace esma
