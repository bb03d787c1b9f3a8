#pragma once
// What the three recall tests share: the wheel turns forwards only, the slot arriving at the
// front is given the next Name, spoken at once, and the slot four ahead is given the Name four
// places on, or the question mark when its tag is in the level's hidden set.

#include <set>

#include "host/ComponentEntry.h"
#include "host/ScreenHost.h"
#include "names/Names.h"

namespace esma {

class TestCarki : public Component {
public:
    explicit TestCarki(std::set<int> hidden) : hidden_(std::move(hidden)) {}

    void Start() override;
    void Update() override;
    bool takesPointer() const override { return true; }
    void OnPress(const PointerEvent&) override;
    void OnHold(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
    void ileri();  // one slot forwards, as a drag up (the up arrow)
    void atla(int steps);  // that many at once and silently: a stored round's place
    // The round's Names, by number: a hidden slot outside them shows its Name (none: all 99).
    void aralik(std::set<int> numbers) { range_ = std::move(numbers); }
    // Held still while a choice covers it (the range, going on with a round).
    void kilitle(bool locked) { locked_ = locked; }
    void beslearti(int a);

    const names::Table& esmalar = names::wheel();
    int ilkbuton = 1;
    float baseAngle = 0;
    float anaaci = 0;
    float toplamrotY = 0;

private:
    std::set<int> hidden_;
    std::set<int> range_;
    bool silent_ = false;
    bool locked_ = false;
};

// The fields every test wheel shows a design.
template <class C>
void describeTestWheel(TypeBuilder<C>& t) {
    t.field("ilkbuton", &C::ilkbuton)
        .field("baseAngle", &C::baseAngle)
        .field("anaaci", &C::anaaci)
        .field("toplamrotY", &C::toplamrotY);
}

}  // namespace esma
