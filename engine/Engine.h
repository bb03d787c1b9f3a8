#pragma once
// The engine: one screen at a time, moved on by step(). The frame order lives in step()
// and nowhere else; the window and the headless runner both drive the app through it.

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/Input.h"
#include "engine/Reading.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ScreenLoader.h"
#include "engine/Trace.h"
#include "engine/TracedProgress.h"
#include "engine/TracedStore.h"
#include "host/BackupService.h"
#include "host/ProgressStore.h"
#include "host/Registry.h"
#include "host/ScreenHost.h"
#include "host/SettingsStore.h"

namespace esma {

// What the engine asks of the device: the SDL build shakes, sleeps and plays; headless does nothing.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void playSound(const Sound&) {}
    virtual void vibrate() {}
    virtual void setScreenSleep(bool /*never*/) {}

    // Whether the user can touch the screen; without one, two fingers are the right mouse
    // button, and the hints say so. The window finds out once it is open.
    bool touchScreen = true;
};

class Engine {
public:
    Engine(const Registry& registry, Resources& resources, SettingsStore& store, ProgressStore& progress,
           Platform& platform);
    ~Engine();

    // Loads a screen now, before any frame: the start screen, or --screen. Throws DesignError.
    void open(const std::string& screen);

    // One frame of the given length: input → presses and buttons → Update → routines →
    // tweens, animators, particles → render → a requested screen load.
    void step(double seconds, const InputFrame& input);

    // Work the start may leave until its first frame is on screen: run at the start of the
    // third frame, once two have been drawn (a page shows a frame when the call that drew it has
    // returned). Until it has run the engine does not rest.
    void whenShown(std::function<void()> job) { whenShown_ = std::move(job); }

    // Called between Update and the screen load, when there is something to draw.
    std::function<void(Screen&)> onRender;
    // A file dropped onto the window, by its path: told at the start of the frame it came in.
    std::function<void(const std::string& path)> onDrop;

    Screen* screen() { return screen_.get(); }
    const Input& input() const { return input_; }
    Trace& trace() { return trace_; }
    ScreenHost& host() { return host_; }
    Resources& resources() { return resources_; }
    TracedStore& store() { return store_; }
    TracedProgress& progress() { return progress_; }
    // The app's backup, which components reach through the host; none: one that does nothing.
    BackupService& backup();
    void setBackup(BackupService* backup) { backup_ = backup; }
    const Registry& registry() const { return registry_; }
    long long frame() const { return frame_; }
    double time() const { return time_; }
    float deltaTime() const { return dt_; }
    bool quitRequested() const { return quit_; }
    Object* lastSelected() const { return lastSelected_; }
    void setDebug(bool on) { debug_ = on; }
    bool debug() const { return debug_; }
    // Headless: app time is exactly frames ÷ fps, so every run of a script is identical.
    void setFixedRate(double fps) { fixedFps_ = fps; }

    // Restart: a new process as far as the app can tell (the runner's `restart`).
    void resetClock();

    // The wall clock, seconds since the epoch, by which the progress counts its days: the
    // system's, until it is set; from then on the time set, moved on by app time, so that a
    // headless run reads the same days at every run. A restart goes on from where it was.
    std::int64_t now() const;
    void setNow(std::int64_t seconds);

    // Host operations that need the engine's state.
    void requestScreen(const std::string& name) { pending_ = name; }
    void quit();
    void vibrate();
    bool touchScreen() const { return platform_.touchScreen; }
    void setScreenSleep(bool never);
    void log(const std::string& line);
    void diagnose(const std::string& line);  // engine-side notes: stderr with --debug only
    void playSound(Object* o, const Sound& s);
    void playParticles(Object* o);
    void stopParticles(Object* o);
    void trigger(Object* o, const std::string& name);
    void tracePicture(Object* o, const Picture& p);
    void traceText(Object* o, const std::string& text);
    void focus(Object* o) { focused_ = o; }

    // The screen's input fields that can be seen, in design order: where each one is, what it
    // takes, which one typing goes to and what it holds.
    std::vector<FieldOnScreen> fieldsOnScreen();
    // The buttons that can be seen whose operation asks the user for a file (Registry's
    // choosesFile), where each one is: a page opens its file picker inside the tap on one.
    std::vector<RectOnScreen> fileButtonsOnScreen();

    // The screen's visible buttons and texts with their words, in reading order (engine/Reading.h).
    std::vector<ReadItem> readingList();

    // A line over whatever screen shows, for `seconds` of app time: what the app must tell
    // the user that no screen was made for, such as settings that cannot be saved.
    // `trouble` colours it as a warning; otherwise it tells of something done.
    void showNotice(const std::string& text, double seconds, bool trouble = true);
    static constexpr const char* kNoticeName = "Notice";

    // How long the app can wait for input before anything it runs is due: 0 while anything
    // moves or a routine waits for a frame, infinity when only input can change the screen.
    double idleFor() const;

    // Hit tests, in design pixels: the topmost interface element that takes presses, and the
    // nearest world object whose components take the pointer.
    Object* interfaceAt(Vec2 p);
    Object* worldAt(Vec2 p);

    // The button that Tab has moved the keyboard focus to, if any; Enter presses it.
    Object* keyFocus() const { return keyFocus_; }
    static constexpr const char* kFocusRingName = "FocusRing";

private:
    void dispatchPointer();
    void dispatchKeys();
    void moveKeyFocus();
    void pressKeyFocus();
    bool componentKeeps(Key key);
    void placeFocusRing();
    void press();
    void release();
    void typeText();
    Object* typingField();
    void updateComponents();
    void advanceAnimation(float dt);
    void listAnimated();
    void applyLoad();
    void swapIn(std::unique_ptr<Screen> next);
    void placeNotice();
    std::vector<Component*> handlersFrom(Object* o);

    const Registry& registry_;
    Resources& resources_;
    Trace trace_;
    TracedStore store_;
    TracedProgress progress_;
    Platform& platform_;
    ScreenHost host_;
    ScreenLoader loader_;
    std::unique_ptr<Screen> screen_;
    std::string pending_;
    BackupService* backup_ = nullptr;
    Input input_;
    long long frame_ = 0;
    std::function<void()> whenShown_;
    double time_ = 0;
    float dt_ = 0;
    bool quit_ = false;
    bool debug_ = false;
    double fixedFps_ = 0;
    std::optional<std::int64_t> nowSet_;  // the wall clock at app time nowSetAt_
    double nowSetAt_ = 0;
    std::minstd_rand random_{20241};
    std::vector<Object*> animated_;  // this screen's objects with a clip or an emitter
    bool animating_ = false;  // a clip plays or particles live: the next frame will differ
    std::string notice_;
    bool noticeTrouble_ = true;
    double noticeUntil_ = -1;
    Object* noticeObject_ = nullptr;

    // The press in progress.
    std::vector<Component*> pressHandlers_;
    Object* pressedButton_ = nullptr;
    Vec2 pressAt_;
    float travel_ = 0;
    bool dragged_ = false;
    Object* lastSelected_ = nullptr;
    Object* focused_ = nullptr;
    Object* keyFocus_ = nullptr;
    Object* focusRing_ = nullptr;
};

}  // namespace esma
