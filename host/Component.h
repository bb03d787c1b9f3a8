#pragma once
// The base of every component: do-nothing hooks that the frame loop calls in a fixed order.

#include "host/Keys.h"
#include "host/Math.h"

namespace esma {

class Object;
class ScreenHost;

// Positions are design pixels, origin bottom left, y up.
struct PointerEvent {
    Vec2 pressPosition;
    Vec2 position;
};

class Component {
public:
    virtual ~Component() = default;

    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}  // the screen is being left for another

    // Components that take pointer events say so; the rest let presses pass to their parents.
    virtual bool takesPointer() const { return false; }
    virtual void OnPress(const PointerEvent&) {}
    virtual void OnHold(const PointerEvent&) {}  // every frame the press is held, moved or not
    virtual void OnDrag(const PointerEvent&) {}  // frames in which the pointer moved
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnRelease(const PointerEvent&) {}

    // A key the component answers itself even while a button has the keyboard focus (the
    // tasbih counts on the space bar wherever the focus is).
    virtual bool keepsKey(Key) const { return false; }

    ScreenHost& host() const { return *host_; }
    Object& object() const { return *object_; }

    void attach(ScreenHost& host, Object& object) {
        host_ = &host;
        object_ = &object;
    }

private:
    ScreenHost* host_ = nullptr;
    Object* object_ = nullptr;
};

}  // namespace esma
