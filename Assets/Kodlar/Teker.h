#pragma once
// What the name wheel and the test wheels share on the screen: the pointer's angle about the
// wheel's centre, and the wheel's own angle, both in degrees counter-clockwise; the Name a slot
// shows, and a Name's number for CarkModeli's arithmetic.

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Kodlar/CarkModeli.h"
#include "host/ScreenHost.h"
#include "names/Names.h"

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

// A Name's number, 1 to 99, from its text in the table; 0 for a text that is none of them.
inline int numberOf(const names::Table& table, std::string_view name) { return names::indexOf(table, name) + 1; }

// The text of the Name numbered n (1 to 99).
inline const std::string& named(const names::Table& table, int n) { return table[n - 1]; }

// The Name a slot shows, from its picture; false when the slot or its picture is missing.
inline bool slotName(ScreenHost& host, int slot, std::string& name, std::string* pictureName = nullptr) {
    Object* o = host.findWithTag(tag(slot));
    if (!host.hasPicture(o)) return false;
    Picture p = host.picture(o);
    if (!p) return false;
    if (pictureName) *pictureName = p.name;
    name = names::fromPicture(p.name);
    return true;
}

// The nine slots of the screen's wheel, by their tags.
inline std::vector<Object*> slots(const ScreenHost& host) {
    std::vector<Object*> all;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (Object* o = host.findWithTag(tag(slot))) all.push_back(o);
    return all;
}

// The slot that stands highest on the screen: the one in front, once the wheel is at rest.
inline Object* inFront(const ScreenHost& host, const std::vector<Object*>& slots) {
    Object* top = nullptr;
    float highest = 0;
    for (Object* s : slots) {
        float y = host.worldToScreen(host.position(s)).y;
        if (!top || y > highest) top = s, highest = y;
    }
    return top;
}

}  // namespace esma::teker
