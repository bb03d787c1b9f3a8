#pragma once
// The language page: a press on a language button stores its code under "Lang" at once and
// shows that button as chosen; the page opens with the stored language chosen.

#include "host/ScreenHost.h"

namespace esma {

class Tik : public Component {
public:
    void Start() override;
    void Butonton();
    void Buton();

    Picture newImage;  // the chosen language's button
    Picture Lacivert;  // a button not chosen
    std::string isim;
    std::string etiket;

private:
    bool plainAll();
    void highlight();
};

}  // namespace esma
