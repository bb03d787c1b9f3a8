#pragma once
// The facade through which components reach the platform: screens, objects, pictures,
// input, sound, transforms, time, animation, the store and the device. A component
// includes this header and nothing else of the engine's.

#include <cstdint>
#include <string>
#include <vector>

#include "host/BackupService.h"
#include "host/Component.h"
#include "host/Design.h"
#include "host/Handles.h"
#include "host/Keys.h"
#include "host/Math.h"
#include "host/ProgressStore.h"
#include "host/Routine.h"
#include "host/SettingsStore.h"
#include "progress/Grade.h"

namespace esma {

class Engine;
class Object;

class ScreenHost {
public:
    explicit ScreenHost(Engine& engine) : engine_(engine) {}

    // Screens. A load takes effect at the end of the frame, after the running operation.
    void loadScreen(const std::string& name);
    std::string activeScreen() const;

    // Objects of the current screen.
    Object* findWithTag(const std::string& tag) const;
    std::vector<Object*> findAllWithTag(const std::string& tag) const;
    Object* child(Object* of, const std::string& path) const;
    std::vector<Object*> children(const Object* of) const;
    std::string name(const Object* o) const;
    std::vector<Component*> components(const Object* o) const;
    template <class C>
    C* component(const Object* o) const {
        for (Component* c : components(o))
            if (auto* typed = dynamic_cast<C*>(c)) return typed;
        return nullptr;
    }

    // Pictures: an image's (interface) or else a sprite's (world) picture.
    Picture loadPicture(const std::string& name) const;
    bool hasPicture(const Object* o) const;  // has an image or a sprite
    Picture picture(const Object* o) const;
    void setPicture(Object* o, const Picture& p);
    bool hasImage(const Object* o) const;
    // An image's or else a sprite's tint, or else a label's colour; white without any.
    Color color(const Object* o) const;
    void setColor(Object* o, Color c);
    void setAlphaHitThreshold(Object* o, float threshold);

    // Labels and input fields.
    bool hasLabel(const Object* o) const;
    std::string text(const Object* o) const;
    void setText(Object* o, const std::string& text);
    void mirrorTextAlign(Object* o);  // left becomes right and right left, for right-to-left text
    std::string inputText(const Object* o) const;
    void setInputText(Object* o, const std::string& text);
    void focus(Object* o);
    bool hasInputField(const Object* o) const;
    void setPlaceholder(Object* o, const std::string& text);  // what an empty input field shows

    // Input of this frame. Positions in design pixels, origin bottom left, y up.
    bool pointerPressed() const;   // a press began in this frame
    bool pointerHeld() const;      // held in this frame, the press frame included
    bool pointerReleased() const;  // ended in this frame
    Vec2 pointerPosition() const;
    float mouseY() const;  // vertical motion since the last frame, design pixels ÷ 10, up positive
    int touchCount() const;
    bool touchScreen() const;  // false on a desktop without one: the right button is two fingers
    bool keyDown(Key key) const;
    bool backPressed() const;
    Object* lastSelected() const;

    // Sound: a new play never stops one still playing.
    Sound loadSound(const std::string& name) const;
    bool hasSoundPlayer(const Object* o) const;
    bool playOnce(Object* o, const Sound& s);  // on the object's first player; false without one
    int addSoundPlayer(Object* o);
    void playOnce(Object* o, int player, const Sound& s);
    void playOwnClip(Object* o);  // the clip the design gave the object's first player

    // Transforms. Euler angles in degrees; world axes unless the name says local.
    Vec3 position(const Object* o) const;
    void setPosition(Object* o, Vec3 p);
    Vec3 localPosition(const Object* o) const;
    void setLocalPosition(Object* o, Vec3 p);
    Vec3 rotation(const Object* o) const;
    void setRotation(Object* o, Vec3 euler);
    void setLocalRotation(Object* o, Vec3 euler);  // relative to its parent
    void rotateAround(Object* o, Vec3 point, Vec3 axis, float radians);
    void rotateLocal(Object* o, Vec3 euler);  // about the object's own axes
    Vec3 right(const Object* o) const;
    Vec3 worldToScreen(Vec3 world) const;
    Vec3 screenToWorld(Vec3 screen) const;  // z: the distance in front of the camera

    // Time and routines.
    float deltaTime() const;
    double time() const;
    Wait wait(double seconds) const;
    Wait nextFrame() const;
    void start(Routine routine);

    // Animation, particles and tweens.
    bool hasAnimator(const Object* o) const;
    void trigger(Object* o, const std::string& name);
    bool hasParticles(const Object* o) const;
    void playParticles(Object* o);
    void stopParticles(Object* o);
    void moveLocalX(Object* o, float x, float seconds);

    // What the learner knows of each Name. The day's review, the map of the 99 and the streak
    // are functions of progress().read() and now(): progress/Queries.h.
    ProgressStore& progress() const;
    // An answer of a recall test (knew, missed) or a review grade (again, hard, good, easy) for
    // a Name, by its board resource name ("12-El-Halik"), now. False when it is not kept on
    // disk (held in memory, or not a Name).
    bool record(const std::string& name, progress::Grade grade);
    // The wall clock, seconds since the epoch: the system's in a window; headless, the launch's
    // (or the script's `now`) moved on by app time.
    std::int64_t now() const;

    // Store and device.
    SettingsStore& store() const;
    BackupService& backup() const;  // the app's; without one, a backup does nothing
    void vibrate();
    void setScreenSleep(bool never);
    void quit();
    void debugLog(const std::string& line);

private:
    Engine& engine_;
};

}  // namespace esma
