#pragma once
// A loaded screen: its objects (world and interface), its components with their types,
// and what lives and dies with it: routines, tweens.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"
#include "host/Design.h"
#include "host/Registry.h"

namespace esma {

struct Camera {
    Vec3 position{0, 0, -10};
    Color background{0.05f, 0.07f, 0.16f, 1};
};


// A rectangle on the screen in design pixels, y up.
struct ScreenRect {
    float left = 0, bottom = 0, right = 0, top = 0;
};

struct ComponentSlot {
    std::unique_ptr<Component> component;
    const ComponentType* type = nullptr;
    Object* object = nullptr;
};

class Screen {
public:
    explicit Screen(std::string name);
    ~Screen();

    const std::string& name() const { return name_; }
    Object& world() { return *world_; }
    Object& canvas() { return *canvas_; }
    Camera camera;

    // Root objects in design order, world and interface alike.
    std::vector<Object*> roots() const;

    Object* find(const std::string& path);  // "A/B/C" from a root
    Object* findNamed(const std::string& name);  // first active, depth first
    Object* findTagged(const std::string& tag);
    std::vector<Object*> findAllTagged(const std::string& tag);
    Object* findWithComponent(const std::string& type);
    Object* findBound(const std::string& operation);  // first active button bound to it

    std::vector<ComponentSlot>& components() { return components_; }
    const ComponentType* typeOf(const Component* c) const;

    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }

    Vec3 worldToScreen(Vec3 w) const;
    Vec3 screenToWorld(Vec3 s) const;
    // Where the object's quad lies on the screen; none when it is turned away, edge-on or has
    // its centre off the screen (the Names of a strip's other pages), as no one could use it there.
    std::optional<ScreenRect> rectOnScreen(const Object& o) const;

    // Depth first over every object, in design order; stop when f returns true.
    template <class F>
    Object* search(F&& f) {
        for (Object* root : roots()) {
            Object* hit = nullptr;
            root->visit([&](Object& o) {
                if (!hit && f(o)) hit = &o;
            });
            if (hit) return hit;
        }
        return nullptr;
    }

    void addRoot(std::unique_ptr<Object> o);

private:
    std::string name_;
    std::unique_ptr<Object> world_, canvas_;
    std::vector<Object*> roots_;
    std::vector<ComponentSlot> components_;
    Scheduler scheduler_;
    Tweens tweens_;
};

}  // namespace esma
