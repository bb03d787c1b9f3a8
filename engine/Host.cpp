// The component facade, on top of the engine. Lookups that fail return nothing and
// change nothing, so a component's failing step ends quietly.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "host/ScreenHost.h"

namespace esma {

void ScreenHost::loadScreen(const std::string& name) { engine_.requestScreen(name); }

std::string ScreenHost::activeScreen() const { return engine_.screen() ? engine_.screen()->name() : std::string(); }

Object* ScreenHost::findWithTag(const std::string& tag) const {
    return tag.empty() ? nullptr : engine_.screen()->findTagged(tag);
}

std::vector<Object*> ScreenHost::findAllWithTag(const std::string& tag) const {
    return tag.empty() ? std::vector<Object*>{} : engine_.screen()->findAllTagged(tag);
}

Object* ScreenHost::child(Object* of, const std::string& path) const { return of ? of->child(path) : nullptr; }

std::vector<Object*> ScreenHost::children(const Object* of) const {
    std::vector<Object*> out;
    if (of)
        for (const auto& c : of->children()) out.push_back(c.get());
    return out;
}

std::string ScreenHost::name(const Object* o) const { return o ? o->name : std::string(); }

std::vector<Component*> ScreenHost::components(const Object* o) const {
    return o ? o->components : std::vector<Component*>{};
}

Picture ScreenHost::loadPicture(const std::string& name) const { return engine_.resources().picture(name); }

bool ScreenHost::hasPicture(const Object* o) const { return o && (o->image || o->sprite); }

Picture ScreenHost::picture(const Object* o) const {
    if (!o) return {};
    if (o->image) return o->image->picture;
    if (o->sprite) return o->sprite->picture;
    return {};
}

void ScreenHost::setPicture(Object* o, const Picture& p) {
    if (!hasPicture(o)) return;
    Picture shown = p ? p : Picture{};
    (o->image ? o->image->picture : o->sprite->picture) = shown;
    engine_.tracePicture(o, p);
}

bool ScreenHost::hasImage(const Object* o) const { return o && o->image; }

Color ScreenHost::color(const Object* o) const {
    if (o && o->image) return o->image->color;
    if (o && o->sprite) return o->sprite->color;
    if (o && o->label) return o->label->color;
    return {};
}

void ScreenHost::setColor(Object* o, Color c) {
    if (o && o->image) o->image->color = c;
    else if (o && o->sprite) o->sprite->color = c;
    else if (o && o->label) o->label->color = c;
}

void ScreenHost::setAlphaHitThreshold(Object* o, float threshold) {
    if (o && o->image) o->image->alphaHitThreshold = threshold;
}

bool ScreenHost::hasLabel(const Object* o) const { return o && o->label; }

std::string ScreenHost::text(const Object* o) const { return o && o->label ? o->label->text : std::string(); }

void ScreenHost::setText(Object* o, const std::string& text) {
    if (!o || !o->label) return;
    o->label->text = text;
    engine_.traceText(o, text);
}

void ScreenHost::mirrorTextAlign(Object* o) {
    if (!o || !o->label) return;
    Align& a = o->label->align;
    a = a == Align::Left ? Align::Right : a == Align::Right ? Align::Left : a;
}

bool ScreenHost::hasInputField(const Object* o) const { return o && o->inputField; }

void ScreenHost::setPlaceholder(Object* o, const std::string& text) {
    if (o && o->inputField) o->inputField->placeholder = text;
}

std::string ScreenHost::inputText(const Object* o) const {
    return o && o->inputField ? o->inputField->text : std::string();
}

void ScreenHost::setInputText(Object* o, const std::string& text) {
    if (o && o->inputField) o->inputField->text = text;
}

void ScreenHost::focus(Object* o) {
    if (o && o->inputField) engine_.focus(o);
}

bool ScreenHost::pointerPressed() const { return engine_.input().pressed(); }
bool ScreenHost::pointerHeld() const { return engine_.input().held(); }
bool ScreenHost::pointerReleased() const { return engine_.input().released(); }
Vec2 ScreenHost::pointerPosition() const { return engine_.input().pointer(); }
float ScreenHost::mouseY() const { return engine_.input().mouseY(); }
int ScreenHost::touchCount() const { return engine_.input().touches(); }
bool ScreenHost::touchScreen() const { return engine_.touchScreen(); }
bool ScreenHost::keyDown(Key key) const { return engine_.input().keyDown(key); }
bool ScreenHost::backPressed() const { return keyDown(Key::Back); }
Object* ScreenHost::lastSelected() const { return engine_.lastSelected(); }

Sound ScreenHost::loadSound(const std::string& name) const { return engine_.resources().sound(name); }

bool ScreenHost::hasSoundPlayer(const Object* o) const { return o && !o->soundPlayers.empty(); }

bool ScreenHost::playOnce(Object* o, const Sound& s) {
    if (!hasSoundPlayer(o)) return false;
    engine_.playSound(o, s);
    return true;
}

int ScreenHost::addSoundPlayer(Object* o) {
    if (!o) return -1;
    o->soundPlayers.push_back({});
    return int(o->soundPlayers.size()) - 1;
}

void ScreenHost::playOnce(Object* o, int player, const Sound& s) {
    if (o && player >= 0 && player < int(o->soundPlayers.size())) engine_.playSound(o, s);
}

void ScreenHost::playOwnClip(Object* o) {
    if (hasSoundPlayer(o)) engine_.playSound(o, o->soundPlayers.front().clip);
}

Vec3 ScreenHost::position(const Object* o) const { return o ? o->worldPosition() : Vec3{}; }
void ScreenHost::setPosition(Object* o, Vec3 p) {
    if (o) o->setWorldPosition(p);
}
Vec3 ScreenHost::localPosition(const Object* o) const { return o ? o->localPosition : Vec3{}; }
void ScreenHost::setLocalPosition(Object* o, Vec3 p) {
    if (o) o->localPosition = p;
}
Vec3 ScreenHost::rotation(const Object* o) const { return o ? o->worldRotation().eulerDegrees() : Vec3{}; }
void ScreenHost::setRotation(Object* o, Vec3 euler) {
    if (o) o->setWorldRotation(Quat::euler(euler));
}

void ScreenHost::setLocalRotation(Object* o, Vec3 euler) {
    if (o) o->localRotation = Quat::euler(euler);
}

void ScreenHost::rotateAround(Object* o, Vec3 point, Vec3 axis, float radians) {
    if (!o) return;
    Quat q = Quat::axisAngle(axis, radians);
    o->setWorldPosition(point + q.rotate(o->worldPosition() - point));
    o->setWorldRotation((q * o->worldRotation()).normalized());
}

void ScreenHost::rotateLocal(Object* o, Vec3 euler) {
    if (o) o->localRotation = (o->localRotation * Quat::euler(euler)).normalized();
}

Vec3 ScreenHost::right(const Object* o) const { return o ? o->right() : Vec3{1, 0, 0}; }
Vec3 ScreenHost::worldToScreen(Vec3 world) const { return engine_.screen()->worldToScreen(world); }
Vec3 ScreenHost::screenToWorld(Vec3 screen) const { return engine_.screen()->screenToWorld(screen); }

float ScreenHost::deltaTime() const { return engine_.deltaTime(); }
double ScreenHost::time() const { return engine_.time(); }
Wait ScreenHost::wait(double seconds) const { return Wait{{engine_.time() + seconds, engine_.frame() + 1}}; }
Wait ScreenHost::nextFrame() const { return Wait{{0, engine_.frame() + 1}}; }
void ScreenHost::start(Routine routine) { engine_.screen()->scheduler().adopt(std::move(routine)); }

bool ScreenHost::hasAnimator(const Object* o) const { return o && o->animator; }
void ScreenHost::trigger(Object* o, const std::string& name) {
    if (hasAnimator(o)) engine_.trigger(o, name);
}
bool ScreenHost::hasParticles(const Object* o) const { return o && o->particles; }
void ScreenHost::playParticles(Object* o) {
    if (hasParticles(o)) engine_.playParticles(o);
}
void ScreenHost::stopParticles(Object* o) {
    if (hasParticles(o)) engine_.stopParticles(o);
}
void ScreenHost::moveLocalX(Object* o, float x, float seconds) {
    if (o) engine_.screen()->tweens().moveLocalX(*o, x, seconds);
}

ProgressStore& ScreenHost::progress() const { return engine_.progress(); }
bool ScreenHost::record(const std::string& name, progress::Grade grade) {
    return engine_.progress().record(name, grade, engine_.now());
}
std::int64_t ScreenHost::now() const { return engine_.now(); }

SettingsStore& ScreenHost::store() const { return engine_.store(); }
BackupService& ScreenHost::backup() const { return engine_.backup(); }
void ScreenHost::vibrate() { engine_.vibrate(); }
void ScreenHost::setScreenSleep(bool never) { engine_.setScreenSleep(never); }
void ScreenHost::quit() { engine_.quit(); }
void ScreenHost::debugLog(const std::string& line) { engine_.log(line); }

}  // namespace esma
