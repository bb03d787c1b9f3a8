#include "Assets/Kodlar/SwitchHandlerEfekt.h"

#include "Assets/Kodlar/Process.h"
#include "host/ComponentEntry.h"

namespace esma {

void SwitchHandlerEfekt::Start() {
    resyncKnob(host(), process().dokunmaEfekti, switchBtn1, switchstateefekt, backgroundimage, oncolor, offcolor);
}

void SwitchHandlerEfekt::OnSwitchEffectClicked() {
    if (!flipKnob(host(), switchBtn1, switchstateefekt)) return;
    if (colourByState(host(), backgroundimage, switchstateefekt, oncolor, offcolor)) process().dokunmaEfekti = switchstateefekt != -1;
}

// What a design may set and bind on it.
namespace {
ComponentEntry<SwitchHandlerEfekt> kEntry("SwitchHandlerEfekt", [](TypeBuilder<SwitchHandlerEfekt>& t) {
    t.field("backgroundimage", &SwitchHandlerEfekt::backgroundimage)
        .field("switchBtn1", &SwitchHandlerEfekt::switchBtn1)
        .field("oncolor", &SwitchHandlerEfekt::oncolor)
        .field("offcolor", &SwitchHandlerEfekt::offcolor)
        .field("switchstateefekt", &SwitchHandlerEfekt::switchstateefekt)
        .operation("OnSwitchEffectClicked", &SwitchHandlerEfekt::OnSwitchEffectClicked);
});
}  // namespace

}  // namespace esma
