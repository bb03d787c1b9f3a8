#include "engine/Object.h"

#include <array>

namespace esma {

Object& Object::addChild(std::unique_ptr<Object> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

bool Object::activeInTree() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active) return false;
    return true;
}

std::string Object::path() const {
    return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name;
}

Object* Object::child(const std::string& path) {
    Object* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Object* next = nullptr;
        for (auto& c : at->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

Affine Object::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Quat Object::worldRotation() const {
    return parent_ ? (parent_->worldRotation() * localRotation).normalized() : localRotation;
}

void Object::setWorldRotation(Quat q) {
    localRotation = parent_ ? (parent_->worldRotation().inverse() * q).normalized() : q;
}

void Object::setWorldPosition(Vec3 p) {
    if (!parent_) {
        localPosition = p;
        return;
    }
    // Invert the parent's affine map; parents are rotation and scale only, never shear.
    Affine m = parent_->worldMatrix();
    Vec3 d = p - m.t;
    auto solve = [](Vec3 axis, Vec3 v) {
        float l2 = dot(axis, axis);
        return l2 == 0 ? 0.0f : dot(axis, v) / l2;
    };
    localPosition = {solve(m.cx, d), solve(m.cy, d), solve(m.cz, d)};
}

std::array<Vec3, 4> Object::corners() const {
    Affine m = worldMatrix();
    float hx = size.x / 2, hy = size.y / 2;
    return {m.point({-hx, -hy, 0}), m.point({hx, -hy, 0}), m.point({hx, hy, 0}), m.point({-hx, hy, 0})};
}

}  // namespace esma
