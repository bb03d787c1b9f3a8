#pragma once
// The switch of the tap effects: the board's particles on a tap and the pointer trail.

#include "Assets/Kodlar/SwitchHandler.h"

namespace esma {

class SwitchHandlerEfekt : public Component {
public:
    void Start() override;
    void OnSwitchEffectClicked();

    Object* backgroundimage = nullptr;
    Object* switchBtn1 = nullptr;
    Color oncolor{0.24f, 0.61f, 0.43f, 1}, offcolor{0.75f, 0.31f, 0.30f, 1};
    int switchstateefekt = 1;
};

}  // namespace esma
