#pragma once
// The counter drum: a vertical drag turns it a few degrees with the finger; on release it
// settles by itself the rest of the way to the next or previous row, and the row in front
// moves on by one. The row in front outlives the screen; the menus set it back to 1.

#include "host/ScreenHost.h"

namespace esma {

class SayacDonmeYeni : public Component {
public:
    bool takesPointer() const override { return true; }
    void OnDrag(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
    Routine yavaslat(Vec3 ilkaci, Vec3 sonaci);

    float a = 12.120999f;  // settle base angle, degrees
    float rotY = 0;        // this drag frame's turn, radians
    float toplamrotY = 0;  // the drag of this press, radians
};

}  // namespace esma
