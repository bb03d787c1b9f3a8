// The engine's input routing: which element or world object a press goes to, drags and
// releases after it, and a button's click.

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace esma {

namespace {

constexpr float kClickTravel = 10;  // design pixels a press may travel and still click

// Where p falls on an object's quad, as (u, v) from its bottom left; nothing when it misses
// or the quad faces away. Orthographic projection keeps every quad a parallelogram.
std::optional<Vec2> quadPoint(const Screen& screen, const Object& o, Vec2 p) {
    if (o.size.x <= 0 || o.size.y <= 0) return std::nullopt;
    auto c = o.corners();
    Vec3 a = screen.worldToScreen(c[0]), b = screen.worldToScreen(c[1]), d = screen.worldToScreen(c[3]);
    float ex = b.x - a.x, ey = b.y - a.y, fx = d.x - a.x, fy = d.y - a.y;
    float det = ex * fy - ey * fx;
    if (det <= 1e-6f) return std::nullopt;
    float px = p.x - a.x, py = p.y - a.y;
    float u = (px * fy - py * fx) / det, v = (ex * py - ey * px) / det;
    if (u < 0 || u > 1 || v < 0 || v > 1) return std::nullopt;
    return Vec2{u, v};
}

bool opaqueEnough(Resources& resources, const ImagePart& image, Vec2 uv) {
    if (image.alphaHitThreshold <= 0 || !image.picture) return true;
    const AlphaMask* m = resources.alpha(image.picture);
    if (!m || m->width == 0) return true;
    int x = std::clamp(int(uv.x * m->width), 0, m->width - 1);
    int y = std::clamp(int((1 - uv.y) * m->height), 0, m->height - 1);
    return m->alpha[size_t(y) * m->width + x] / 255.0f >= image.alphaHitThreshold;
}

bool takesPointer(const Object& o) {
    for (const Component* c : o.components)
        if (c->takesPointer()) return true;
    return false;
}

}  // namespace

void Engine::dispatchPointer() {
    if (input_.pressed()) press();
    if (!input_.held() && !input_.released()) return;
    PointerEvent e{pressAt_, input_.pointer()};
    if (input_.held() && !input_.pressed()) {
        bool moved = input_.moved();
        if (moved) {
            dragged_ = true;
            travel_ = std::max(travel_, std::hypot(e.position.x - pressAt_.x, e.position.y - pressAt_.y));
        }
        for (Component* c : pressHandlers_) {
            c->OnHold(e);
            if (moved) c->OnDrag(e);
        }
    } else if (input_.pressed()) {
        for (Component* c : pressHandlers_) c->OnHold(e);
    }
    if (input_.released()) release();
}

std::vector<Component*> Engine::handlersFrom(Object* o) {
    for (; o; o = o->parent())
        if (takesPointer(*o)) {
            std::vector<Component*> out;
            for (Component* c : o->components)
                if (c->takesPointer()) out.push_back(c);
            return out;
        }
    return {};
}

void Engine::press() {
    pressAt_ = input_.pointer();
    travel_ = 0;
    dragged_ = false;
    pressedButton_ = nullptr;
    Object* element = interfaceAt(pressAt_);
    pressHandlers_ = handlersFrom(element);
    // World objects with press hooks also get presses that land under an interface element.
    for (Component* c : handlersFrom(worldAt(pressAt_)))
        if (std::find(pressHandlers_.begin(), pressHandlers_.end(), c) == pressHandlers_.end()) pressHandlers_.push_back(c);
    for (Object* o = element; o; o = o->parent()) {
        if (o->button) {
            pressedButton_ = o;
            break;
        }
    }
    for (Object* o = element; o; o = o->parent())
        if (o->inputField) {
            focused_ = o;
            break;
        }
    PointerEvent e{pressAt_, pressAt_};
    for (Component* c : pressHandlers_) c->OnPress(e);
}

void Engine::release() {
    PointerEvent e{pressAt_, input_.pointer()};
    auto handlers = std::move(pressHandlers_);
    pressHandlers_.clear();
    for (Component* c : handlers) {
        if (dragged_) c->OnEndDrag(e);
        c->OnRelease(e);
    }
    Object* button = pressedButton_;
    pressedButton_ = nullptr;
    if (!button || travel_ > kClickTravel || !button->activeInTree()) return;
    Object* under = interfaceAt(input_.pointer());
    bool over = false;
    for (Object* o = under; o && !over; o = o->parent()) over = o == button;
    if (!over) return;
    lastSelected_ = button;
    // Copied: an operation may not rebind, but it may start a load that ends this screen later.
    auto operations = button->button->operations;
    for (auto& op : operations) op.call();
}

Object* Engine::interfaceAt(Vec2 p) {
    // Drawn last is on top: walk the canvas in reverse draw order.
    Object* hit = nullptr;
    std::function<void(Object&)> walk = [&](Object& o) {
        if (!o.active) return;
        for (auto it = o.children().rbegin(); it != o.children().rend() && !hit; ++it) walk(**it);
        if (hit) return;
        bool takes = (o.image && o.image->catchesPresses) || o.button || o.inputField;
        if (!takes) return;
        auto uv = quadPoint(*screen_, o, p);
        if (uv && (!o.image || opaqueEnough(resources_, *o.image, *uv))) hit = &o;
    };
    walk(screen_->canvas());
    return hit;
}

Object* Engine::worldAt(Vec2 p) {
    Object* best = nullptr;
    float bestDepth = 0;
    std::function<void(Object&, Object*)> walk = [&](Object& o, Object* owner) {
        if (!o.active) return;
        if (takesPointer(o)) owner = &o;
        if (owner && quadPoint(*screen_, o, p)) {
            float depth = o.worldPosition().z;
            if (!best || depth < bestDepth) {
                best = owner;
                bestDepth = depth;
            }
        }
        for (auto& c : o.children()) walk(*c, owner);
    };
    walk(screen_->world(), nullptr);
    return best;
}

}  // namespace esma
