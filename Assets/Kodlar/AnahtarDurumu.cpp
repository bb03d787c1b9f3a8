#include "Assets/Kodlar/AnahtarDurumu.h"

#include "Assets/Kodlar/Settings.h"
#include "host/ComponentEntry.h"
#include "names/Strings.h"

namespace esma {

namespace {

const Color kTrackOn{1, 1, 1, 1}, kTrackOff{0.55f, 0.55f, 0.6f, 1};

}  // namespace

void AnahtarDurumu::Start() {
    const names::Tongue tongue = names::tongueOf(settings::get(host().store(), settings::kLang));
    acik_ = names::says("switch.on", tongue);
    kapali_ = names::says("switch.off", tongue);
    Update();
}

// The word turns when the sliding knob passes the middle of the track.
void AnahtarDurumu::Update() {
    if (!dugme) return;
    bool on = host().localPosition(dugme).x > 0;
    if (shown_ != int(on)) goster(on);
}

void AnahtarDurumu::goster(bool on) {
    shown_ = on;
    const std::string& word = on ? acik_ : kapali_;
    if (host().text(&object()) != word) host().setText(&object(), word);
    host().setColor(ray, on ? kTrackOn : kTrackOff);
}

// What a design may set and bind on it.
namespace {
ComponentEntry<AnahtarDurumu> kEntry("AnahtarDurumu", [](TypeBuilder<AnahtarDurumu>& t) {
    t.field("dugme", &AnahtarDurumu::dugme).field("ray", &AnahtarDurumu::ray);
});
}  // namespace

}  // namespace esma
