#include "Assets/Kodlar/SayacDonmeYeni.h"

#include "Assets/Kodlar/Process.h"
#include "host/ComponentEntry.h"

namespace esma {

namespace {
constexpr float kRadiansPerUnit = 0.017453292f;  // one unit of "Mouse Y" turns one degree
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kSettleScale = 1.1111008f;
constexpr int kRows = 33;
constexpr int kSettleSteps = 9;
}  // namespace

void SayacDonmeYeni::OnDrag(const PointerEvent&) { dondur(host().mouseY() * kRadiansPerUnit); }

// Both tests are made each frame, the second with what the first left: a frame that starts
// at 0 with downward motion turns the drum twice by it. Past 2 degrees the drum stops following.
void SayacDonmeYeni::dondur(float radians) {
    rotY = radians;
    auto turn = [&] {
        toplamrotY += rotY;
        host().rotateAround(&object(), host().position(&object()), {1, 0, 0}, rotY);
    };
    float d = toplamrotY * kDegreesPerRadian;
    if (d >= 0 && d <= 2) {
        turn();
        d = toplamrotY * kDegreesPerRadian;
    }
    if (d >= -2 && d < 0) turn();
}

void SayacDonmeYeni::Update() {
    if (host().pointerHeld()) return;
    if (host().keyDown(Key::Up)) birSatir(1);
    else if (host().keyDown(Key::Down)) birSatir(-1);
}

// A drag of ten design pixels: one unit of "Mouse Y", one degree.
void SayacDonmeYeni::birSatir(float yon) {
    dondur(yon * kRadiansPerUnit);
    OnRelease(PointerEvent{});
}

// The settle angle is worked in single precision in this order, so that drag and settle
// together turn the drum by 360/33 degrees whatever the drag was.
void SayacDonmeYeni::OnRelease(const PointerEvent&) {
    if (toplamrotY > 0) {
        float end = a + toplamrotY * -kDegreesPerRadian * kSettleScale;
        host().start(yavaslat({0, 0, 0}, {end, 0, 0}));
        if (++process().aktifsatir == kRows + 1) process().aktifsatir = 1;
    } else if (toplamrotY < 0) {
        float end = toplamrotY * -kDegreesPerRadian * kSettleScale - a;
        host().start(yavaslat({0, 0, 0}, {end, 0, 0}));
        if (--process().aktifsatir == 0) process().aktifsatir = kRows;
    }
    toplamrotY = 0;
}

Routine SayacDonmeYeni::yavaslat(Vec3 ilkaci, Vec3 sonaci) {
    Vec3 step = ilkaci + (sonaci - ilkaci) * 0.1f;
    for (int i = 0; i < kSettleSteps; ++i) {
        if (i > 0) co_await host().nextFrame();
        host().rotateLocal(&object(), step);
    }
}

// What a design may set and bind on it.
namespace {
ComponentEntry<SayacDonmeYeni> kEntry("SayacDonmeYeni", [](TypeBuilder<SayacDonmeYeni>& t) {
    t.field("a", &SayacDonmeYeni::a)
        .field("toplamrotY", &SayacDonmeYeni::toplamrotY);
});
}  // namespace

}  // namespace esma
