// The engine's animation step: tweens, animator clips and particles, and the host calls that
// start them.

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace esma {

// Only objects with a clip or an emitter ever animate, and designs give those parts at load:
// they are listed once, in the order a walk of the world and then the interface meets them.
void Engine::listAnimated() {
    // The list holds bare pointers into the current screen's objects, so it has to be made anew
    // whenever those objects change.
    animated_.clear();
    auto add = [this](Object& o) {
        if (o.animator || o.particles) animated_.push_back(&o);
    };
    screen_->world().visit(add);
    screen_->canvas().visit(add);
}

// Tweens move first, so a playing clip overwrites what a tween wrote to the same object's
// position, rotation or scale. `animating_` is worked out afresh from clips and particles alone.
void Engine::advanceAnimation(float dt) {
    screen_->tweens().advance(dt);
    animating_ = false;
    std::uniform_real_distribution<float> unit(0, 1);
    auto animate = [&](Object& o) {
        if (o.animator && !o.animator->playing.empty()) {
            AnimatorPart& a = *o.animator;
            const auto& clip = a.clips[a.playing];
            a.time += dt;
            // Finds the last key already reached; this needs at least one key, in order of time.
            size_t k = 0;
            while (k + 1 < clip.size() && clip[k + 1].time <= a.time) ++k;
            KeyFrame f = clip[k];
            if (k + 1 < clip.size()) {
                const KeyFrame& n = clip[k + 1];
                // With keys at 0 and 0.5 s, a time of 0.2 gives 0.4 of the way. The floor keeps
                // two keys at the same time from dividing by zero.
                float s = (a.time - f.time) / std::max(1e-6f, n.time - f.time);
                f.position = f.position + (n.position - f.position) * s;
                f.rotation = f.rotation + (n.rotation - f.rotation) * s;
                f.scale = f.scale + (n.scale - f.scale) * s;
            } else {
                // The last key's pose is still applied below, so the object rests exactly there.
                a.playing.clear();
            }
            // Keys are offsets from the rest pose, not from the last frame's, so nothing adds up
            // over frames.
            o.localPosition = a.restPosition + f.position;
            o.localRotation = a.restRotation * Quat::euler(f.rotation);
            o.localScale = a.restScale * f.scale;
        }
        if (o.particles) {
            ParticlePart& p = *o.particles;
            auto emit = [&] {
                // 90 degrees is straight up: a spread of 40 gives 70 to 110.
                float angle = (90 + (unit(random_) - 0.5f) * p.spread) * kDegToRad;
                float speed = p.speed * (0.5f + unit(random_));
                Vec3 born = p.worldSpace ? o.worldPosition() : Vec3{};
                p.particles.push_back({born, {std::cos(angle) * speed, std::sin(angle) * speed, 0}, 0,
                                       p.life * (0.6f + 0.4f * unit(random_)), p.size * (0.6f + 0.8f * unit(random_)),
                                       (unit(random_) - 0.5f) * 360, 0, p.startColor});
            };
            if (p.playing && p.rate > 0) {
                // The fraction is carried over: a rate of 30 over 0.05 s owes 1.5, so one is born
                // and 0.5 waits.
                p.emitDebt += p.rate * dt;
                for (; p.emitDebt >= 1; p.emitDebt -= 1) emit();
            }
            // Does not ask for `playing`: a burst still pending when the emitter is stopped comes
            // out all the same.
            if (p.pendingBurst) {
                for (int i = 0; i < p.burst; ++i) emit();
                p.pendingBurst = false;
            }
            for (Particle& q : p.particles) {
                q.age += dt;
                q.velocity.y += p.gravity * dt;
                q.position = q.position + q.velocity * dt;
                q.angle += q.spin * dt;
                float s = std::min(1.0f, q.age / q.life);
                q.color = {p.startColor.r + (p.endColor.r - p.startColor.r) * s,
                           p.startColor.g + (p.endColor.g - p.startColor.g) * s,
                           p.startColor.b + (p.endColor.b - p.startColor.b) * s,
                           p.startColor.a + (p.endColor.a - p.startColor.a) * s};
            }
            // Dropped before the check below, so the last particle's end lets `animating_` fall in
            // the same step.
            std::erase_if(p.particles, [](const Particle& q) { return q.age >= q.life; });
            animating_ = animating_ || !p.particles.empty() || (p.playing && p.rate > 0);
        }
        animating_ = animating_ || (o.animator && !o.animator->playing.empty());
    };
    for (Object* o : animated_) animate(*o);
}

void Engine::playParticles(Object* o) {
    o->particles->playing = true;
    o->particles->pendingBurst = true;
    trace_.add("particle", {{"object", o->path()}, {"action", "play"}});
}

// Ends new births only; particles already out live on to their age.
void Engine::stopParticles(Object* o) {
    o->particles->playing = false;
    trace_.add("particle", {{"object", o->path()}, {"action", "stop"}});
}

// The rest pose is taken only when no clip plays, since in mid-clip it would include that clip's
// offset. An unknown name is traced but leaves a running clip alone; a known one starts from 0,
// even over itself.
void Engine::trigger(Object* o, const std::string& name) {
    AnimatorPart& a = *o->animator;
    if (a.playing.empty()) {
        a.restPosition = o->localPosition;
        a.restRotation = o->localRotation;
        a.restScale = o->localScale;
    }
    trace_.add("trigger", {{"object", o->path()}, {"name", name}});
    if (!a.clips.count(name)) return;
    a.playing = name;
    a.time = 0;
}

}  // namespace esma
