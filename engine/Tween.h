#pragma once
// Moves a value over a time with an ease-out curve. Tweens belong to their screen.

#include <cstddef>
#include <vector>

namespace esma {

class Object;

class Tweens {
public:
    // Moves the object's local x from where it is now to x over the given seconds.
    void moveLocalX(Object& o, float x, float seconds);
    void advance(float dt);
    void clear() { tweens_.clear(); }
    size_t running() const { return tweens_.size(); }

private:
    struct Tween {
        Object* object;
        float from, to, duration, elapsed;
    };
    std::vector<Tween> tweens_;
};

}  // namespace esma
