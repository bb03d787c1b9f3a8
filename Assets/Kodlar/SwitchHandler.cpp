#include "Assets/Kodlar/SwitchHandler.h"

#include "Assets/Kodlar/Process.h"
#include "host/ComponentEntry.h"

namespace esma {

namespace {
constexpr float kSlideSeconds = 0.2f;

// Steps 1 to 4 of a toggle; the flag is only written when the background was coloured.
void toggle(ScreenHost& host, Object* knob, int& state, bool& flag, Object* background, Color on, Color off) {
    if (!flipKnob(host, knob, state)) return;
    if (colourByState(host, background, state, on, off)) flag = state != -1;
}
}  // namespace

bool flipKnob(ScreenHost& host, Object* knob, int& state) {
    if (!knob) return false;
    float x = host.localPosition(knob).x;
    host.moveLocalX(knob, -x, kSlideSeconds);
    state = -x < 0 ? -1 : (-x > 0 ? 1 : 0);
    return true;
}

bool colourByState(ScreenHost& host, Object* background, int state, Color on, Color off) {
    if (!host.hasImage(background)) return false;
    host.setColor(background, state == -1 ? off : on);
    return true;
}

bool resyncKnob(ScreenHost& host, bool flag, Object* knob, int& state, Object* background, Color on, Color off) {
    if (!((flag && state == -1) || (!flag && state == 1))) return true;
    return flipKnob(host, knob, state) && colourByState(host, background, state, on, off);
}

void SwitchHandler::Start() {
    if (!resyncKnob(host(), process().ses, switchBtn, switchState, backgroundimage, oncolor, offcolor)) return;
    resyncKnob(host(), process().slaytEfekti, switchBtn1, switchstateefekt, backgroundimage, oncolor, offcolor);
}

void SwitchHandler::OnSwitchButtonClicked() { toggle(host(), switchBtn, switchState, process().ses, backgroundimage, oncolor, offcolor); }

void SwitchHandler::OnSwitchEffectClicked() {
    toggle(host(), switchBtn1, switchstateefekt, process().slaytEfekti, backgroundimage, oncolor, offcolor);
}

void SwitchHandler::SesAyari() {
    if (!host().hasImage(hoparlor)) return;
    host().setPicture(hoparlor, process().ses ? seskapali : sesacik);
    process().ses = !process().ses;
}

// What a design may set and bind on it.
namespace {
ComponentEntry<SwitchHandler> kEntry("SwitchHandler", [](TypeBuilder<SwitchHandler>& t) {
    t.field("sesacik", &SwitchHandler::sesacik)
        .field("seskapali", &SwitchHandler::seskapali)
        .field("hoparlor", &SwitchHandler::hoparlor)
        .field("backgroundimage", &SwitchHandler::backgroundimage)
        .field("switchBtn", &SwitchHandler::switchBtn)
        .field("switchBtn1", &SwitchHandler::switchBtn1)
        .field("oncolor", &SwitchHandler::oncolor)
        .field("offcolor", &SwitchHandler::offcolor)
        .field("switchState", &SwitchHandler::switchState)
        .field("switchstateefekt", &SwitchHandler::switchstateefekt)
        .operation("OnSwitchButtonClicked", &SwitchHandler::OnSwitchButtonClicked)
        .operation("OnSwitchEffectClicked", &SwitchHandler::OnSwitchEffectClicked)
        .operation("SesAyari", &SwitchHandler::SesAyari);
});
}  // namespace

}  // namespace esma
