#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <iostream>
#include <set>
#include <utility>

#include "engine/sdl/Browser.h"
#include "engine/sdl/SdlCanvas.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace esma {

namespace {

// A portrait window as tall as the desktop comfortably allows.
SDL_Window* openWindow() {
    SDL_Rect usable{0, 0, 1080, 1920};
    SDL_GetDisplayUsableBounds(0, &usable);
    int h = std::min(int(usable.h * 0.92), 1920), w = h * 9 / 16;
    browser::fitCanvas(w, h);  // in the page: the viewport decides
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#if defined(__EMSCRIPTEN__)
    // The page's renderer is WebGL's: a window made for it at once is not made again by the
    // renderer, which would size the canvas, and reallocate its buffers, a second time.
    flags |= SDL_WINDOW_OPENGL;
#endif
    SDL_Window* window = SDL_CreateWindow("Esma", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (window) SDL_SetWindowMinimumSize(window, 270, 480);  // a quarter of the design: still legible
    return window;
}

// The app's star, the picture named "ikon", where the desktop shows a window's icon.
void setIcon(SDL_Window* window, Resources& resources) {
    bool reduced = false;
    std::optional<PixelImage> px = resources.pixelsToDraw(resources.picture("ikon"), 0, reduced);
    if (!window || !px) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(px->rgba.data(), px->width, px->height, 32, px->width * 4,
                                                           SDL_PIXELFORMAT_ABGR8888);
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

Key keyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        default: return Key::Other;
    }
}

class WindowInput {
public:
    explicit WindowInput(SDL_Renderer* r) : renderer_(r) {}

    // False when the window was closed.
    bool poll(InputFrame& f) {
        f.keysDown.clear();
        f.typed.clear();
        f.backspaces = 0;
        f.dropped.clear();
        SDL_Event polled;
        while (SDL_PollEvent(&polled)) {
            if (polled.type == SDL_WINDOWEVENT) exposed_ = true;  // shown, resized, uncovered: draw again
            pending_.push_back(polled);
        }
        if (tapFrame(f)) return true;
        // One press or release a frame: a quick click is a press frame, then a release frame.
        bool changed = false;
        while (!pending_.empty() && !changed && !outOfOrder(pending_.front(), f)) {
            SDL_Event e = pending_.front();
            pending_.pop_front();
            bool wasDown = mouseDown_ || rightDown_ || !fingers_.empty();
            switch (e.type) {
                case SDL_QUIT: return false;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a finger, already counted
                    if (e.button.button == SDL_BUTTON_LEFT) mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                    if (e.button.button == SDL_BUTTON_RIGHT) rightDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                    pointer_ = logical(float(e.button.x), float(e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID) pointer_ = logical(float(e.motion.x), float(e.motion.y));
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: finger(e.tfinger); break;
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    if (e.key.keysym.sym == SDLK_BACKSPACE) ++f.backspaces;
                    f.keysDown.push_back(keyOf(e.key.keysym.sym));
                    break;
                case SDL_TEXTINPUT: f.typed += e.text.text; break;
                case SDL_DROPFILE:
                    if (e.drop.file) f.dropped.push_back(e.drop.file);
                    SDL_free(e.drop.file);
                    break;
            }
            changed = wasDown != (mouseDown_ || rightDown_ || !fingers_.empty());
        }
        int touches = int(fingers_.size());
        if (rightDown_) touches = std::max(touches, 2);  // two fingers, for a desktop without a touch screen
        f.touches = touches;
        f.pointerDown = mouseDown_ || touches > 0;
        f.pointer = pointer_;
        return true;
    }

    // Input that has arrived and is still to be handed to a frame.
    bool busy() const { return !pending_.empty() || tapping_ || !taps_.empty(); }

    // A tap the page asks for (a screen reader pressed a button of its list): the pointer goes
    // down there in one frame and up in the next, as a click's would, once nothing else is held.
    void tapAt(Vec2 p) { taps_.push_back(p); }
    bool takeExposed() { return std::exchange(exposed_, false); }
    // A finger has touched the screen: a browser reports no touch device before the first.
    bool touched() const { return touched_; }
    void expose() { exposed_ = true; }

private:
    // A frame applies its backspaces before its text, and its keys see all of its text: a
    // backspace after text, or text after Enter, waits for the next frame, or quick typing (a
    // page's text box hands over a whole word at once) would come out in another order.
    static bool outOfOrder(const SDL_Event& e, const InputFrame& f) {
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) return !f.typed.empty();
        if (e.type == SDL_TEXTINPUT)
            return std::find(f.keysDown.begin(), f.keysDown.end(), Key::Enter) != f.keysDown.end();
        return false;
    }

    bool tapFrame(InputFrame& f) {
        if (!tapping_ && (taps_.empty() || mouseDown_ || rightDown_ || !fingers_.empty())) return false;
        if (!tapping_) {
            pointer_ = taps_.front();
            taps_.pop_front();
        }
        tapping_ = !tapping_;
        f.pointerDown = tapping_;
        f.pointer = pointer_;
        f.touches = 0;
        return true;
    }

    // Window pixels to design pixels, y up; SDL already maps mouse events through the letterbox.
    Vec2 logical(float x, float y) const { return {x, kDesignHeight - y}; }

    void finger(const SDL_TouchFingerEvent& t) {
        touched_ = true;
        if (t.type == SDL_FINGERUP) fingers_.erase(t.fingerId);
        else fingers_.insert(t.fingerId);
        if (t.type == SDL_FINGERDOWN && fingers_.size() == 1) primary_ = t.fingerId;
        if (t.fingerId != primary_) return;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        float lx = 0, ly = 0;
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_RenderWindowToLogical(renderer_, int(t.x * ww), int(t.y * wh), &lx, &ly);
        pointer_ = logical(lx, ly);
    }

    SDL_Renderer* renderer_;
    std::deque<SDL_Event> pending_;
    bool exposed_ = true;
    bool touched_ = false;
    bool mouseDown_ = false, rightDown_ = false;
    Vec2 pointer_;
    std::set<SDL_FingerID> fingers_;
    SDL_FingerID primary_ = 0;
    std::deque<Vec2> taps_;
    bool tapping_ = false;  // the pointer is down for a tap of taps_
};

// The open window and what draws into it; frames reach it through the engine's render hook.
class Session {
public:
    Session(Engine& engine, SdlPlatform& platform, SDL_Renderer* renderer, const std::vector<std::string>& fontDirs)
        : engine_(engine), platform_(platform), renderer_(renderer), canvas_(renderer, engine.resources(), fontDirs),
          input_(renderer) {
        canvas_.setDebug(engine.debug());
        engine.onRender = [this](Screen& screen) { render(screen); };
        browser::onActivate([this](int item) { press(item); });
        // A screen drawn before its pictures came is drawn again with them.
        browser::onPicturesArrived([this] {
            engine_.resources().picturesArrived();
            input_.expose();
        });
    }
    ~Session() {
        browser::onActivate(nullptr);
        browser::onPicturesArrived(nullptr);
        engine_.onRender = nullptr;
        if (engine_.debug())
            std::cerr << "esma: " << presented_ << " frames presented, the last of " << quads_ << " quads\n";
    }

    // The user's input, in real frame time, until the app quits or the window is closed.
    void loop() {
        while (true) {
            double idle = 0;
            if (!tick(idle)) return;
            if (idle > 0) {
                // Nothing moves: wait for input, or until the next routine is due.
                SDL_WaitEventTimeout(nullptr, int(std::clamp(std::ceil(idle * 1000), 1.0, 1000.0)));
                rested_ = true;
            } else if (double(SDL_GetPerformanceCounter() - last_) / ticks_ < 0.004) {
                // Without vsync (a software renderer), do not spin a core for frames nobody sees.
                SDL_Delay(4);
            }
        }
    }

    // The loop is to wait: the time until the next frame counts in full.
    void rest() { rested_ = true; }

    // A screen's texts are being set: no tick yet, or the last one drew nothing for them.
    bool preparing() const { return preparing_; }

    // One frame of the user's input; false once the app quits or the window closes. `idle` is
    // how long nothing will change unless input comes: 0 while anything moves.
    bool tick(double& idle) {
        // A screen's texts (and each font's first) are set a share a call before the screen is
        // first drawn, so that a phone's page answers meanwhile: the engine and the input wait,
        // the screen before stays on the display, and the loop does not rest.
        if (preparing_) {
            Screen* screen = engine_.screen();
            if (screen && !textsSet(*screen, drawList(*screen))) {
                idle = 0;
                return true;
            }
            preparing_ = false;
        }
        if (engine_.quitRequested() || !input_.poll(frame_)) return false;
        pastFirst_ = presented_ > 0;
        if (input_.touched()) platform_.touchScreen = true;
        Uint64 now = SDL_GetPerformanceCounter();
        // A stall (a dragged window, a breakpoint) must not turn into one giant step; a rest
        // the loop chose is time that passed, and counts in full.
        float elapsed = last_ ? float(double(now - last_) / ticks_) : 0.0f;
        dt_ = rested_ ? std::min(elapsed, 3600.0f) : std::min(0.1f, elapsed);
        last_ = now;
        typed_ = !frame_.typed.empty() || frame_.backspaces > 0;
        engine_.step(dt_, frame_);
        rested_ = false;
        idle = drawn_ || preparing_ || input_.busy() || platform_.shaking() ? 0 : engine_.idleFor();
        return !engine_.quitRequested();
    }

    // The input fields, told to the page when any of them has moved, changed or taken the
    // focus, so that the text boxes it keeps over them for a phone's keyboard follow, and after
    // every frame that typed, changed or not: a character the field refused is still in the
    // page's box until it hears the field's text again. And the buttons that ask for a file,
    // whose tap the page answers with its file picker.
    void showFields() {
        std::vector<FieldOnScreen> now = engine_.fieldsOnScreen();
        if (now != fields_ || typed_) {
            fields_ = std::move(now);
            browser::showFields(fields_);
        }
        std::vector<RectOnScreen> buttons = engine_.fileButtonsOnScreen();
        if (buttons != fileButtons_) {
            fileButtons_ = std::move(buttons);
            browser::showFileButtons(fileButtons_);
        }
    }

    // The screen for a screen reader, told to the page when it has changed: at once on a new
    // screen, while anything moves a few times a second at most, and again once it rests. The
    // first from the frame after the first, so that the page lays the list out in a task of its
    // own rather than in the first frame's.
    void showReading(bool resting) {
        if (!readingStale_ || !pastFirst_) return;
        const bool newScreen = engine_.screen() != readScreen_;
        if (!newScreen && !resting && engine_.time() - readAt_ < kReadingEvery) return;
        readingStale_ = false;
        readScreen_ = engine_.screen();
        readAt_ = engine_.time();
        std::vector<ReadItem> now = engine_.readingList();
        if (now == reading_) return;
        reading_ = std::move(now);
        browser::showReading(engine_.screen() ? engine_.screen()->name() : std::string(), reading_);
    }

    // A button of the list the page was last told, pressed as a tap on it presses it.
    void press(int item) {
        if (item < 0 || size_t(item) >= reading_.size() || reading_[size_t(item)].kind != ReadItem::Kind::Button) return;
        input_.tapAt({reading_[size_t(item)].tapX, reading_[size_t(item)].tapY});
    }

    // A script's frames instead of the user's, each held for its share of real time so that
    // the run can be watched (and measured) as it would be used.
    int play(const std::function<int()>& script, double fps) {
        dt_ = float(1.0 / fps);
        pace_ = 1.0 / fps;
        return script();
    }

private:
    // A frame is drawn only when it would look different from the one on the screen.
    void render(Screen& screen) {
        if (pace_ > 0) keepPace();
        Vec2 shake = platform_.shake(dt_);
        std::vector<DrawQuad> list = drawList(screen);
        // A screen new to this loop is drawn once its texts are set (the script's frames are
        // its own: each is drawn as it comes).
        if (pace_ == 0 && &screen != prepared_ && !textsSet(screen, list)) {
            drawn_ = false;
            return;
        }
        std::uint64_t signature = frameSignature(screen, list, shake);
        drawn_ = input_.takeExposed() || signature != shown_;
        if (!drawn_) return;
        readingStale_ = true;
        canvas_.draw(screen, list, shake);
        SDL_RenderPresent(renderer_);
        ++presented_;
        quads_ = list.size();
        if (shown_ == 0 && engine_.debug())
            std::cerr << "esma: first frame presented at " << SDL_GetTicks() << " ms\n";
        if (shown_ == 0) browser::firstFrameShown();
#if !defined(__EMSCRIPTEN__)
        // The sound device opens once the first frame is up, so that the first sound does not
        // wait for it. In the page its first sound opens it, in the context the page made in
        // the user's first gesture: opened here, SDL would make one of its own meanwhile.
        if (shown_ == 0) platform_.openDevices();
#endif
        shown_ = signature;
    }

    // Another share of the screen's texts set; true once all are.
    bool textsSet(const Screen& screen, const std::vector<DrawQuad>& list) {
        preparing_ = !canvas_.prepare(list, kTextsEach);
        if (!preparing_) prepared_ = &screen;
        return !preparing_;
    }

    void keepPace() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT) input_.expose();
            if (e.type == SDL_QUIT) engine_.quit();  // the script's remaining frames do nothing
        }
        Uint64 now = SDL_GetPerformanceCounter(), freq = SDL_GetPerformanceFrequency();
        if (due_ > now) SDL_Delay(Uint32((due_ - now) * 1000 / freq));
        due_ = std::max(due_, now) + Uint64(pace_ * double(freq));
    }

    Engine& engine_;
    SdlPlatform& platform_;
    SDL_Renderer* renderer_;
    SdlCanvas canvas_;
    WindowInput input_;
    InputFrame frame_;
    const double ticks_ = double(SDL_GetPerformanceFrequency());
    Uint64 last_ = 0;
    bool rested_ = false;
    float dt_ = 0;
    double pace_ = 0;  // seconds a scripted frame takes; 0 when the user drives
    Uint64 due_ = 0;
    bool drawn_ = false;
    std::uint64_t shown_ = 0;  // the signature of the frame on the screen
    std::size_t presented_ = 0, quads_ = 0;
    bool pastFirst_ = false;  // this frame comes after the first presented
    bool preparing_ = true;  // a screen's texts are being set (until the first tick, the first screen's)
    const Screen* prepared_ = nullptr;  // the screen whose texts were last all set
    std::vector<FieldOnScreen> fields_;  // as the page was last told
    bool typed_ = false;                 // the last frame had text or backspaces
    std::vector<RectOnScreen> fileButtons_;
    static constexpr double kReadingEvery = 0.25;  // app seconds between readings while things move
    static constexpr double kTextsEach = 0.008;  // seconds of setting a new screen's texts a call
    std::vector<ReadItem> reading_;             // as the page was last told
    bool readingStale_ = true;                  // drawn anew since
    const Screen* readScreen_ = nullptr;
    double readAt_ = 0;
};

}  // namespace

std::optional<Key> keyFromName(const std::string& name) {
    // SDL takes any one character as the key that types it, a control character too; a name
    // is printable, and SDL would read only up to a NUL.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return std::nullopt;
    SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return keyOf(key);
}

#if defined(__EMSCRIPTEN__)
// The page calls a frame at each of the display's refreshes; one with nothing to show costs a
// poll and a step, and draws nothing. The loop's state lives on the heap, as the page's frames
// come long after runWindow has returned. While a screen's texts are set, the calls come as
// tasks one after another: waiting for the display's refresh between them would put off the
// screen by a refresh (and a phone's commit of the canvas) for each.
void pageFrame(void* session) {
    auto* running = static_cast<Session*>(session);
    double idle = 0;
    bool preparing = running->preparing();
    if (running->tick(idle)) {
        if (running->preparing() != preparing) {
            if (running->preparing()) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
            else emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        }
        running->showFields();
        running->showReading(idle > 0);
        if (idle > 0) {
            running->rest();
            browser::sleepFor(idle);
        }
        return;
    }
    emscripten_cancel_main_loop();
    browser::showClosed();
}
#endif

int runWindow(Engine& engine, SdlPlatform& platform, const std::vector<std::string>& fontDirs,
              const std::function<int()>& script, double fps) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "esma: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    platform.touchScreen = SDL_GetNumTouchDevices() > 0;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_Window* window = openWindow();
    setIcon(window, engine.resources());
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::cerr << "esma: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, int(kDesignWidth), int(kDesignHeight));
    SDL_StartTextInput();
    int status = 0;
#if defined(__EMSCRIPTEN__)
    if (!script) {
        // Called by a timer at first (as at 1,000 frames a second), not at the display's next
        // refresh: the first calls set the first screen's texts, as tasks one after another.
        emscripten_set_main_loop_arg(pageFrame, new Session(engine, platform, renderer, fontDirs), 1000, false);
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
        return kStillRunning;
    }
#endif
    {
        Session session(engine, platform, renderer, fontDirs);
        if (script) status = session.play(script, fps);
        else session.loop();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return status;
}

}  // namespace esma
