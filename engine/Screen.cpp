/*
 * Keeps a screen's objects under two parent objects, one for the world and one for the interface,
 * and answers lookups by path, name, tag, component or button operation. It also converts between
 * world units and design pixels relative to the camera, which placing the canvas and rectOnScreen
 * depend on.
 */
#include "engine/Screen.h"

#include <algorithm>

namespace esma {

Screen::Screen(std::string name)
    : name_(std::move(name)), world_(std::make_unique<Object>()), canvas_(std::make_unique<Object>()) {
    canvas_->interface = true;
    // Undoes the pixel scale, so children of the canvas can be laid out in design pixels.
    canvas_->localScale = {1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1 / kPixelsPerUnit};
    canvas_->localPosition = screenToWorld({0, 0, 10});
}

Screen::~Screen() {
    // Routines and tweens reach into components and objects: they go first.
    scheduler_.clear();
    tweens_.clear();
    // The object trees are members and outlive this body, so components are destroyed while their
    // objects still exist.
    components_.clear();
}

void Screen::addRoot(std::unique_ptr<Object> o) {
    // The parent is picked before the object is moved away. It takes ownership, and roots_ keeps a
    // plain pointer.
    Object& parent = o->interface ? *canvas_ : *world_;
    roots_.push_back(&parent.addChild(std::move(o)));
}

std::vector<Object*> Screen::roots() const { return roots_; }

Object* Screen::find(const std::string& path) {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Object* r : roots_)
        if (r->name == head) {
            if (slash == std::string::npos) return r;
            // If the rest of the path is not found here, the loop goes on, as another root may
            // share the name.
            if (Object* o = r->child(path.substr(slash + 1))) return o;
        }
    return nullptr;
}

Object* Screen::findNamed(const std::string& name) {
    return search([&](Object& o) { return o.name == name && o.activeInTree(); });
}

Object* Screen::findTagged(const std::string& tag) {
    return search([&](Object& o) { return o.tag == tag && o.activeInTree(); });
}

std::vector<Object*> Screen::findAllTagged(const std::string& tag) {
    std::vector<Object*> all;
    search([&](Object& o) {
        if (o.tag == tag && o.activeInTree()) all.push_back(&o);
        // No object is ever accepted, so the search carries on through the rest.
        return false;
    });
    return all;
}

Object* Screen::findWithComponent(const std::string& type) {
    return search([&](Object& o) {
        if (!o.activeInTree()) return false;
        for (Component* c : o.components)
            if (const ComponentType* t = typeOf(c); t && t->name == type) return true;
        return false;
    });
}

Object* Screen::findBound(const std::string& operation) {
    return search([&](Object& o) {
        if (!o.button || !o.activeInTree()) return false;
        for (const auto& b : o.button->operations)
            if (b.name == operation) return true;
        return false;
    });
}

const ComponentType* Screen::typeOf(const Component* c) const {
    for (const auto& slot : components_)
        if (slot.component.get() == c) return slot.type;
    return nullptr;
}

Vec3 Screen::worldToScreen(Vec3 w) const {
    // A point at the camera's x and y lands in the middle of the design area.
    return {(w.x - camera.position.x) * kPixelsPerUnit + kDesignWidth / 2,
            (w.y - camera.position.y) * kPixelsPerUnit + kDesignHeight / 2, w.z - camera.position.z};
}

Vec3 Screen::screenToWorld(Vec3 s) const {
    return {(s.x - kDesignWidth / 2) / kPixelsPerUnit + camera.position.x,
            (s.y - kDesignHeight / 2) / kPixelsPerUnit + camera.position.y, s.z + camera.position.z};
}

std::optional<ScreenRect> Screen::rectOnScreen(const Object& o) const {
    if (o.size.x <= 0 || o.size.y <= 0) return std::nullopt;
    auto c = o.corners();
    Vec3 a = worldToScreen(c[0]), b = worldToScreen(c[1]), d = worldToScreen(c[3]);
    // The signed area spanned by two edges from corner 0: (0,0), (10,0) and (0,5) give 50.
    // Mirrored or turned away it is negative, and edge-on it is zero; neither gets a rectangle.
    float area = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
    if (area <= 1e-3f) return std::nullopt;
    ScreenRect r{a.x, a.y, a.x, a.y};
    for (const Vec3& corner : c) {
        Vec3 s = worldToScreen(corner);
        r = {std::min(r.left, s.x), std::min(r.bottom, s.y), std::max(r.right, s.x), std::max(r.top, s.y)};
    }
    // The centre decides, so a rectangle partly outside still counts.
    float cx = (r.left + r.right) / 2, cy = (r.bottom + r.top) / 2;
    if (cx < 0 || cx > kDesignWidth || cy < 0 || cy > kDesignHeight) return std::nullopt;
    return r;
}

}  // namespace esma
