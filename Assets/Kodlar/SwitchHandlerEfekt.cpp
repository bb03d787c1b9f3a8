#include "Assets/Kodlar/SwitchHandlerEfekt.h"

namespace esma {

void SwitchHandlerEfekt::Start() {
    resyncKnob(host(), efekt, switchBtn1, switchstateefekt, backgroundimage, oncolor, offcolor);
}

void SwitchHandlerEfekt::OnSwitchEffectClicked() {
    if (!flipKnob(host(), switchBtn1, switchstateefekt)) return;
    if (colourByState(host(), backgroundimage, switchstateefekt, oncolor, offcolor)) efekt = switchstateefekt != -1;
}

}  // namespace esma
