#pragma once
// First-visit hints: the bubbles of the user's language at the very first start of a screen,
// the two-finger hint for six seconds at the very first press, and the bubbles again whenever
// two fingers touch the screen. A press hides the bubbles.

#include <array>
#include <cstdint>
#include <vector>

#include <map>

#include "host/ScreenHost.h"
#include "names/Languages.h"

namespace esma {

class BalonRengi : public Component {
public:
    void Start() override;
    void Update() override;
    Routine animasyonbekle();

    // The two-finger hint of each language, in the order of names/Languages.h; a design names
    // each "ikiparmak" and the language's hint tag ("ikiparmakTR").
    std::array<Object*, names::kTongues> ikiparmaklar{};
    std::vector<Object*> baloncuk;
    Object* ikiparmak = nullptr;

private:
    void byLanguage();
    void ilksahneyukleme();
    void aktifsahne();
    void turnAll(Vec3 euler);

    bool selected_ = false;  // a language has picked the bubbles and the hint
    std::int64_t lookedFor_ = -1;  // the language the bubbles were last looked up for
    bool lookedForTouch_ = true;   // and whether there was a touch screen
    std::map<Object*, Picture> designed_;  // each two-finger hint's picture as the design gives it
};

}  // namespace esma
