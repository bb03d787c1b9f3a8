#pragma once
// What the name wheel and the test wheels share: the pointer's angle about the wheel's
// centre on the screen, and the wheel's own angle, both in degrees counter-clockwise.

#include "host/ScreenHost.h"

namespace esma::teker {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerUnit = 0.017453292f;  // one unit of "Mouse Y" is one degree
constexpr float kSlot = 40;  // degrees between two slots

inline float pointerAngle(const ScreenHost& host, const Object* wheel) {
    Vec3 c = host.worldToScreen(host.position(wheel));
    Vec2 p = host.pointerPosition();
    return std::atan2(p.y - c.y, p.x - c.x) * kDegreesPerRadian;
}

inline float wheelAngle(const ScreenHost& host, const Object* wheel) {
    Vec3 r = host.right(wheel);
    return std::atan2(r.y, r.x) * kDegreesPerRadian;
}

inline std::string tag(int slot) { return std::to_string(slot); }

}  // namespace esma::teker
