#pragma once
// The object tree of a screen: a name, a tag, a transform and the parts a design gives it.
// Interface elements live under the screen's canvas, in design pixels; world objects
// in world units. Both are drawn and hit-tested as 3D-transformed quads.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "host/Math.h"

namespace esma {

class Component;

struct ImagePart {
    Picture picture;
    Color color;
    float alphaHitThreshold = 0;  // presses on pixels less opaque than this pass through
    bool catchesPresses = true;
};

struct SpritePart {
    Picture picture;
    Color color;
};

enum class Align { Left, Center, Right };

struct LabelPart {
    std::string text;
    std::string font = "sans";
    float size = 48;
    Color color;
    Align align = Align::Center;
};

struct BoundOperation {
    Component* component = nullptr;
    std::string name;  // "Component.operation", as the design wrote it
    std::function<void()> call;
    bool choosesFile = false;  // it asks the user for a file (Registry's choosesFile)
};

struct ButtonPart {
    std::vector<BoundOperation> operations;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
};

struct InputFieldPart {
    std::string text;
    std::string placeholder;
    std::string allowed;  // characters that may be typed; empty: any
    int characterLimit = 0;
    bool focused = false;
};

struct KeyFrame {
    float time = 0;
    Vec3 position, rotation, scale{1, 1, 1};  // relative to the object's resting transform
};

struct AnimatorPart {
    std::map<std::string, std::vector<KeyFrame>> clips;  // trigger → clip
    std::string playing;
    float time = 0;
    Vec3 restPosition, restScale{1, 1, 1};
    Quat restRotation;
};

struct Particle {
    Vec3 position, velocity;
    float age = 0, life = 1, size = 0.1f, spin = 0, angle = 0;
    Color color;
};

struct ParticlePart {
    Picture picture;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    int burst = 24;          // particles at each play
    float rate = 0;          // particles per second while playing
    float life = 0.8f, speed = 2.0f, spread = 360, size = 0.12f, gravity = -1.5f;
    bool playing = false;
    bool worldSpace = false;  // particles stay where they were born: a trail behind a moving emitter
    float emitDebt = 0;
    bool pendingBurst = false;
    std::vector<Particle> particles;
};

struct SoundPlayerPart {
    Sound clip;
};

class Object {
public:
    std::string name, tag;
    bool active = true;
    bool interface = false;  // an interface element: under the canvas, in design pixels

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};
    Vec2 size;  // the quad: design pixels for an interface element, world units otherwise

    std::optional<ImagePart> image;
    std::optional<SpritePart> sprite;
    std::optional<LabelPart> label;
    std::optional<ButtonPart> button;
    std::optional<InputFieldPart> inputField;
    std::optional<AnimatorPart> animator;
    std::optional<ParticlePart> particles;
    std::vector<SoundPlayerPart> soundPlayers;
    std::vector<Component*> components;  // owned by the screen

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object& addChild(std::unique_ptr<Object> child);

    bool activeInTree() const;
    std::string path() const;                    // "A/B/C" from the root
    Object* child(const std::string& path);      // "Image/Text"

    Affine localMatrix() const { return Affine::trs(localPosition, localRotation, localScale); }
    Affine worldMatrix() const;
    Vec3 worldPosition() const { return worldMatrix().t; }
    void setWorldPosition(Vec3 p);
    Quat worldRotation() const;
    void setWorldRotation(Quat q);
    Vec3 right() const { return worldRotation().rotate({1, 0, 0}); }

    // The quad's corners in world space: bottom left, bottom right, top right, top left.
    std::array<Vec3, 4> corners() const;

    template <class F>
    void visit(F&& f) {
        f(*this);
        for (auto& c : children_) c->visit(f);
    }

private:
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace esma
