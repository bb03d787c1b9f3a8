#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <iostream>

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
    const PixelImage* px = resources.pixels(image.picture);
    if (!px || px->width == 0) return true;
    int x = std::clamp(int(uv.x * px->width), 0, px->width - 1);
    int y = std::clamp(int((1 - uv.y) * px->height), 0, px->height - 1);
    return px->rgba[(size_t(y) * px->width + x) * 4 + 3] / 255.0f >= image.alphaHitThreshold;
}

bool takesPointer(const Object& o) {
    for (const Component* c : o.components)
        if (c->takesPointer()) return true;
    return false;
}

}  // namespace

bool TracedStore::setInt(const std::string& key, std::int64_t value) {
    return traced(inner_->setInt(key, value), key, value);
}

bool TracedStore::setText(const std::string& key, const std::string& value) {
    return traced(inner_->setText(key, value), key, value);
}

bool TracedStore::traced(bool kept, const std::string& key, nlohmann::ordered_json value) {
    if (kept) trace_.add("store", {{"key", key}, {"value", std::move(value)}});
    else trace_.add("store-failed", {{"key", key}});
    if (onWrite) onWrite(kept);
    return kept;
}

Engine::Engine(const Registry& registry, Resources& resources, SettingsStore& store, Platform& platform)
    : registry_(registry),
      resources_(resources),
      store_(store, trace_),
      platform_(platform),
      host_(*this),
      loader_(registry, resources, host_) {}

Engine::~Engine() = default;

void Engine::open(const std::string& screen) {
    trace_.setClock(frame_, time_);
    swapIn(loader_.load(screen));
}

void Engine::resetClock() {
    screen_.reset();
    pending_.clear();
    input_ = Input{};
    frame_ = 0;
    time_ = 0;
    dt_ = 0;
    quit_ = false;
    notice_.clear();
    noticeObject_ = nullptr;
    pressHandlers_.clear();
    pressedButton_ = lastSelected_ = focused_ = nullptr;
}

void Engine::step(double seconds, const InputFrame& frame) {
    ++frame_;
    time_ = fixedFps_ > 0 ? double(frame_) / fixedFps_ : time_ + seconds;
    dt_ = static_cast<float>(seconds);
    trace_.setClock(frame_, time_);
    if (!screen_ || quit_) return;

    input_.begin(frame);
    dispatchPointer();
    typeText();
    updateComponents();
    screen_->scheduler().resumeDue(time_, frame_);
    advanceAnimation(dt_);
    if (noticeObject_ && noticeObject_->active && time_ >= noticeUntil_) noticeObject_->active = false;
    if (onRender) onRender(*screen_);
    applyLoad();
}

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

void Engine::typeText() {
    if (input_.typed().empty() && input_.backspaces() == 0) return;
    Object* field = focused_ && focused_->activeInTree() ? focused_ : screen_->search([](Object& o) {
        return o.inputField && o.activeInTree();
    });
    if (!field || !field->inputField) return;
    InputFieldPart& f = *field->inputField;
    for (int i = 0; i < input_.backspaces() && !f.text.empty(); ++i) {
        size_t cut = f.text.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(f.text[cut]) & 0xC0) == 0x80) --cut;
        f.text.erase(cut);
    }
    for (char ch : input_.typed()) {
        if (!f.allowed.empty() && f.allowed.find(ch) == std::string::npos) continue;
        if (f.characterLimit > 0 && int(f.text.size()) >= f.characterLimit) break;
        f.text += ch;
    }
}

void Engine::updateComponents() {
    // Components are created with the screen and live until it unloads, so indices stay valid.
    auto& slots = screen_->components();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].object->activeInTree()) slots[i].component->Update();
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

void Engine::advanceAnimation(float dt) {
    screen_->tweens().advance(dt);
    std::uniform_real_distribution<float> unit(0, 1);
    auto animate = [&](Object& o) {
        if (o.animator && !o.animator->playing.empty()) {
            AnimatorPart& a = *o.animator;
            const auto& clip = a.clips[a.playing];
            a.time += dt;
            size_t k = 0;
            while (k + 1 < clip.size() && clip[k + 1].time <= a.time) ++k;
            KeyFrame f = clip[k];
            if (k + 1 < clip.size()) {
                const KeyFrame& n = clip[k + 1];
                float s = (a.time - f.time) / std::max(1e-6f, n.time - f.time);
                f.position = f.position + (n.position - f.position) * s;
                f.rotation = f.rotation + (n.rotation - f.rotation) * s;
                f.scale = f.scale + (n.scale - f.scale) * s;
            } else {
                a.playing.clear();
            }
            o.localPosition = a.restPosition + f.position;
            o.localRotation = a.restRotation * Quat::euler(f.rotation);
            o.localScale = a.restScale * f.scale;
        }
        if (o.particles) {
            ParticlePart& p = *o.particles;
            auto emit = [&] {
                float angle = (90 + (unit(random_) - 0.5f) * p.spread) * kDegToRad;
                float speed = p.speed * (0.5f + unit(random_));
                Vec3 born = p.worldSpace ? o.worldPosition() : Vec3{};
                p.particles.push_back({born, {std::cos(angle) * speed, std::sin(angle) * speed, 0}, 0,
                                       p.life * (0.6f + 0.4f * unit(random_)), p.size * (0.6f + 0.8f * unit(random_)),
                                       (unit(random_) - 0.5f) * 360, 0, p.startColor});
            };
            if (p.playing && p.rate > 0) {
                p.emitDebt += p.rate * dt;
                for (; p.emitDebt >= 1; p.emitDebt -= 1) emit();
            }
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
            std::erase_if(p.particles, [](const Particle& q) { return q.age >= q.life; });
        }
    };
    screen_->world().visit(animate);
    screen_->canvas().visit(animate);
}

void Engine::applyLoad() {
    if (pending_.empty()) return;
    std::string name = std::exchange(pending_, {});
    try {
        swapIn(loader_.load(name));
    } catch (const DesignError& e) {
        std::cerr << "esma: cannot load screen '" << name << "': " << e.what() << "\n";
    }
}

void Engine::swapIn(std::unique_ptr<Screen> next) {
    if (screen_) {
        // Routines first: a component that is told its screen ends must not be resumed after.
        screen_->scheduler().clear();
        for (auto& slot : screen_->components()) slot.component->OnDestroy();
    }
    pressHandlers_.clear();
    pressedButton_ = lastSelected_ = focused_ = nullptr;
    screen_ = std::move(next);
    focused_ = screen_->search([](Object& o) { return o.inputField && o.inputField->focused; });
    // A start hook may ask for another screen; that load waits for the end of the next frame.
    auto& slots = screen_->components();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].object->activeInTree()) slots[i].component->Start();
    trace_.add("screen", {{"name", screen_->name()}});
    noticeObject_ = nullptr;
    placeNotice();
}

void Engine::showNotice(const std::string& text, double seconds) {
    notice_ = text;
    noticeUntil_ = time_ + seconds;
    placeNotice();
}

// The notice is a bar over the top of the screen that takes no presses, made on each screen
// it has to show on and hidden when its time is up.
void Engine::placeNotice() {
    if (!screen_) return;
    bool showing = !notice_.empty() && time_ < noticeUntil_;
    if (!noticeObject_ && !showing) return;
    if (!noticeObject_) {
        auto bar = std::make_unique<Object>();
        bar->name = kNoticeName;
        bar->interface = true;
        bar->localPosition = {kDesignWidth / 2, kDesignHeight - 110, 0};
        bar->size = {1000, 170};
        bar->image = ImagePart{};
        bar->image->color = {0.42f, 0.11f, 0.13f, 0.96f};
        bar->image->catchesPresses = false;
        auto line = std::make_unique<Object>();
        line->name = "Text";
        line->interface = true;
        line->size = {940, 150};
        line->label = LabelPart{};
        line->label->size = 40;
        line->label->color = {1, 1, 1, 1};
        bar->addChild(std::move(line));
        screen_->addRoot(std::move(bar));
        noticeObject_ = screen_->roots().back();
    }
    noticeObject_->active = showing;
    if (showing) noticeObject_->children().front()->label->text = notice_;
}

void Engine::quit() {
    if (quit_) return;
    quit_ = true;
    trace_.add("quit");
}

void Engine::vibrate() {
    trace_.add("vibrate");
    platform_.vibrate();
}

void Engine::setScreenSleep(bool never) {
    trace_.add("sleep", {{"mode", never ? "never" : "system"}});
    platform_.setScreenSleep(never);
}

void Engine::log(const std::string& line) {
    trace_.add("log", {{"text", line}});
    if (debug_) std::cerr << line << "\n";
}

void Engine::diagnose(const std::string& line) {
    if (debug_) std::cerr << "esma: " << line << "\n";
}

void Engine::playSound(Object* o, const Sound& s) {
    if (!s) {
        diagnose("no sound named '" + s.name + "'");
        return;
    }
    trace_.add("sound", {{"name", s.name}, {"object", o->path()}});
    platform_.playSound(s);
}

void Engine::playParticles(Object* o) {
    o->particles->playing = true;
    o->particles->pendingBurst = true;
    trace_.add("particle", {{"object", o->path()}, {"action", "play"}});
}

void Engine::stopParticles(Object* o) {
    o->particles->playing = false;
    trace_.add("particle", {{"object", o->path()}, {"action", "stop"}});
}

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

void Engine::tracePicture(Object* o, const Picture& p) {
    if (!p && !p.name.empty()) diagnose("no picture named '" + p.name + "'");
    trace_.add("picture", {{"object", o->path()}, {"name", p ? p.name : std::string()}});
}

void Engine::traceText(Object* o, const std::string& text) {
    trace_.add("text", {{"object", o->path()}, {"text", text}});
}

}  // namespace esma
