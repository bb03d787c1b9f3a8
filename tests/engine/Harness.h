#pragma once
// The real engine, registry and screen designs, headless, with a store in memory and
// input driven frame by frame as a user would.

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Wiring.h"
#include "engine/sdl/SdlFiles.h"
#include "host/Registry.h"
#include "store/Store.h"

namespace esma::test {

// A folder of designs and pictures made by the test, removed afterwards.
class FixtureRoot {
public:
    FixtureRoot();
    ~FixtureRoot();
    const std::string& path() const { return path_; }
    void screen(const std::string& name, const std::string& json);
    void layout(const std::string& name, const std::string& json);  // Screens/Layouts
    // A square picture, opaque but for a transparent top-left quarter.
    void picture(const std::string& name, int size = 8);
    // A tenth of a second of a quiet tone.
    void sound(const std::string& name);

private:
    std::string path_;
};

// An engine of fixtures alone: the designs and pictures of a fixture root and the components
// the test declares, nothing of the app's.
struct Fixture {
    std::vector<std::string> roots;
    std::function<void(Registry&)> components;
};

// The font folders the app draws with.
std::vector<std::string> fonts();

class Harness {
public:
    // The app: its registry and designs; extra roots come after the app's own Assets.
    explicit Harness(std::vector<std::string> roots = {}, std::function<void(Registry&)> more = {});
    explicit Harness(Fixture fixture);

    Engine& engine() { return wiring_->engine(); }
    Screen& screen() { return *engine().screen(); }
    SettingsStore& store() { return wiring_->store(); }
    Registry& registry() { return wiring_->registry(); }
    Resources& resources() { return wiring_->resources(); }
    Wiring& wiring() { return *wiring_; }
    Object* find(const std::string& path) { return screen().find(path); }

    void open(const std::string& screen) { engine().open(screen); }
    void frames(int n = 1);
    // Seconds that each later frame takes (1/60 to begin with).
    void frameTime(double seconds) { frameTime_ = seconds; }
    void press(float x, float y);
    void move(float x, float y);
    void release();
    void tap(float x, float y);
    // N fingers from the next frame on, the first at the pointer (0 lifts them).
    void touches(int n);
    void key(const std::string& name);
    void type(const std::string& text, int backspaces = 0);
    Vec2 centre(const Object* o) const;

private:
    SdlFiles files_;
    std::unique_ptr<Wiring> wiring_;
    InputFrame input_;
    double frameTime_ = 1.0 / 60;
};

}  // namespace esma::test
