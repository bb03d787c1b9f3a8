#pragma once
// The input of one frame as the platform saw it, and what the frame loop derives from it.

#include <string>
#include <vector>

#include "host/Keys.h"
#include "host/Math.h"

namespace esma {

// Filled by the window or the runner before each step.
struct InputFrame {
    bool pointerDown = false;  // the primary pointer (left button, first finger) is down
    Vec2 pointer;              // design pixels, origin bottom left, y up
    int touches = 0;           // fingers on the screen (the right button held counts two)
    std::vector<Key> keysDown;  // keys that went down in this frame
    std::string typed;                  // text typed in this frame
    int backspaces = 0;
    std::vector<std::string> dropped;   // files dropped onto the window in this frame, by path
};

// An input field as the screen shows it, for a page that keeps a real text box over each one:
// a phone raises its keyboard only for an editable element of the page, focused in a gesture.
struct FieldOnScreen {
    float left = 0, top = 0, width = 0, height = 0;  // design pixels from the top left, as a page lays out
    bool digits = false;   // takes digits alone (and signs): a number pad is the keyboard for it
    bool focused = false;  // the field typing goes to
    int characterLimit = 0;
    std::string text;
    bool operator==(const FieldOnScreen&) const = default;
};

// A rectangle of the screen, in design pixels from the top left, as a page lays out.
struct RectOnScreen {
    float left = 0, top = 0, width = 0, height = 0;
    bool operator==(const RectOnScreen&) const = default;
};

class Input {
public:
    void begin(const InputFrame& frame) {
        wasDown_ = now_.pointerDown;
        last_ = now_.pointer;
        now_ = frame;
        if (!seen_) last_ = now_.pointer;
        seen_ = true;
    }

    bool pressed() const { return now_.pointerDown && !wasDown_; }
    bool held() const { return now_.pointerDown; }
    bool released() const { return !now_.pointerDown && wasDown_; }
    bool moved() const { return now_.pointer.x != last_.x || now_.pointer.y != last_.y; }
    Vec2 pointer() const { return now_.pointer; }
    // A finger that lands has not moved: the press frame has no motion of its own.
    float mouseY() const { return pressed() ? 0.0f : (now_.pointer.y - last_.y) / 10.0f; }
    int touches() const { return now_.touches; }
    const std::string& typed() const { return now_.typed; }
    int backspaces() const { return now_.backspaces; }
    const std::vector<std::string>& dropped() const { return now_.dropped; }
    bool keyDown(Key key) const {
        for (const auto& k : now_.keysDown)
            if (k == key) return true;
        return false;
    }
    // A key the engine has answered (Enter on the button with the keyboard focus) is not seen
    // again by the components in the same frame.
    void consume(Key key) {
        for (auto& k : now_.keysDown)
            if (k == key) k = Key::Other;
    }

private:
    InputFrame now_;
    bool wasDown_ = false;
    Vec2 last_;
    bool seen_ = false;
};

}  // namespace esma
