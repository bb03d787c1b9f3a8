#include "engine/Engine.h"

#include <cmath>
#include <ctime>
#include <iostream>

namespace esma {

Engine::Engine(const Registry& registry, Resources& resources, SettingsStore& store, ProgressStore& progress,
               Platform& platform)
    : registry_(registry),
      resources_(resources),
      store_(store, trace_),
      progress_(progress, trace_),
      platform_(platform),
      host_(*this),
      loader_(registry, resources, host_) {}

Engine::~Engine() = default;

void Engine::open(const std::string& screen) {
    trace_.setClock(frame_, time_);
    swapIn(loader_.load(screen));
}

void Engine::resetClock() {
    if (nowSet_) setNow(now());  // before app time starts again from 0
    nowSetAt_ = 0;
    screen_.reset();
    animated_.clear();
    pending_.clear();
    input_ = Input{};
    frame_ = 0;
    time_ = 0;
    dt_ = 0;
    quit_ = false;
    notice_.clear();
    noticeObject_ = nullptr;
    pressHandlers_.clear();
    pressedButton_ = lastSelected_ = focused_ = keyFocus_ = focusRing_ = nullptr;
}

std::int64_t Engine::now() const {
    if (!nowSet_) return std::int64_t(std::time(nullptr));
    return *nowSet_ + std::int64_t(std::floor(time_ - nowSetAt_));
}

void Engine::setNow(std::int64_t seconds) {
    nowSet_ = seconds;
    nowSetAt_ = time_;
}

void Engine::step(double seconds, const InputFrame& frame) {
    ++frame_;
    if (frame_ >= 3 && whenShown_) std::exchange(whenShown_, {})();
    time_ = fixedFps_ > 0 ? double(frame_) / fixedFps_ : time_ + seconds;
    dt_ = static_cast<float>(seconds);
    trace_.setClock(frame_, time_);
    if (!screen_ || quit_) return;

    input_.begin(frame);
    if (onDrop)
        for (const std::string& path : input_.dropped()) onDrop(path);
    dispatchPointer();
    dispatchKeys();
    typeText();
    updateComponents();
    screen_->scheduler().resumeDue(time_, frame_);
    advanceAnimation(dt_);
    if (noticeObject_ && noticeObject_->active && time_ >= noticeUntil_) noticeObject_->active = false;
    if (onRender) onRender(*screen_);
    applyLoad();
}

namespace {

// Without the app's: a button that would save or restore does nothing.
class NoBackup : public BackupService {
public:
    void save() override {}
    void restore() override {}
};

}  // namespace

BackupService& Engine::backup() {
    static NoBackup none;
    return backup_ ? *backup_ : none;
}

void Engine::updateComponents() {
    // Components are created with the screen and live until it unloads, so indices stay valid.
    auto& slots = screen_->components();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].object->activeInTree()) slots[i].component->Update();
}

double Engine::idleFor() const {
    if (!screen_ || quit_ || !pending_.empty() || whenShown_) return 0;
    if (screen_->tweens().running() > 0 || animating_) return 0;
    double wake = screen_->scheduler().nextWake() - time_;
    if (noticeObject_ && noticeObject_->active) wake = std::min(wake, noticeUntil_ - time_);
    return std::max(0.0, wake);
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
    pressedButton_ = lastSelected_ = focused_ = keyFocus_ = focusRing_ = nullptr;
    screen_ = std::move(next);
    listAnimated();
    focused_ = screen_->search([](Object& o) { return o.inputField && o.inputField->focused; });
    // A start hook may ask for another screen; that load waits for the end of the next frame.
    auto& slots = screen_->components();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].object->activeInTree()) slots[i].component->Start();
    trace_.add("screen", {{"name", screen_->name()}});
    noticeObject_ = nullptr;
    placeNotice();
}

void Engine::showNotice(const std::string& text, double seconds, bool trouble) {
    trace_.add("notice", {{"text", text}});
    notice_ = text;
    noticeTrouble_ = trouble;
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
    noticeObject_->image->color = noticeTrouble_ ? Color{0.42f, 0.11f, 0.13f, 0.96f} : Color{0.09f, 0.30f, 0.25f, 0.96f};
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

void Engine::tracePicture(Object* o, const Picture& p) {
    if (!p && !p.name.empty()) diagnose("no picture named '" + p.name + "'");
    trace_.add("picture", {{"object", o->path()}, {"name", p ? p.name : std::string()}});
}

void Engine::traceText(Object* o, const std::string& text) {
    trace_.add("text", {{"object", o->path()}, {"text", text}});
}

}  // namespace esma
