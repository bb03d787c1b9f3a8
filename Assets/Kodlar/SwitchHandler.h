#pragma once
// The sound and slideshow-effect switches, and the speaker button of the module screens.
// A knob stands for on at a positive local x and for off at the mirrored position; its state
// comes from the sign of the target, the colour and the flag change at once, the knob slides.

#include "host/ScreenHost.h"

namespace esma {

class SwitchHandler : public Component {
public:
    void Start() override;
    void OnSwitchButtonClicked();
    void OnSwitchEffectClicked();
    void SesAyari();

    Picture sesacik, seskapali;
    Object* hoparlor = nullptr;
    Object* backgroundimage = nullptr;
    Object* switchBtn = nullptr;
    Object* switchBtn1 = nullptr;
    Color oncolor{0.24f, 0.61f, 0.43f, 1}, offcolor{0.75f, 0.31f, 0.30f, 1};
    int switchState = 1;
    int switchstateefekt = 1;
};

// The knob steps shared by both switch components. False when the knob is not set.
bool flipKnob(ScreenHost& host, Object* knob, int& state);
// Colours the background by the state; false when there is no background to colour.
bool colourByState(ScreenHost& host, Object* background, int state, Color on, Color off);
// Brings a knob in line with its flag when the screen starts; false when the step failed.
bool resyncKnob(ScreenHost& host, bool flag, Object* knob, int& state, Object* background, Color on, Color off);

}  // namespace esma
