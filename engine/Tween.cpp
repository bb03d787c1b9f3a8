#include "engine/Tween.h"

#include <algorithm>

#include "engine/Object.h"

namespace esma {

namespace {
// Quick start, soft landing: the knob of a switch slides and settles.
float easeOutQuad(float t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

void Tweens::moveLocalX(Object& o, float x, float seconds) {
    // A new move of the same object takes over from the one in progress.
    std::erase_if(tweens_, [&](const Tween& t) { return t.object == &o; });
    if (seconds <= 0) {
        o.localPosition.x = x;
        return;
    }
    tweens_.push_back({&o, o.localPosition.x, x, seconds, 0});
}

void Tweens::advance(float dt) {
    for (Tween& t : tweens_) {
        t.elapsed += dt;
        float s = std::clamp(t.elapsed / t.duration, 0.0f, 1.0f);
        t.object->localPosition.x = t.from + (t.to - t.from) * easeOutQuad(s);
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.elapsed >= t.duration; });
}

}  // namespace esma
