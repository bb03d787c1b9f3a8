/*
 * Writes small asset folders for tests and drives the engine through them one frame at a time. A
 * fixture root holds the screens, pictures and sounds a test makes up, and a harness wires an
 * engine to such roots, alone or after the app's own. Each gesture changes the one shared input
 * state and then steps the engine, so its effect can be checked as soon as the call returns. The
 * pointer keeps its place and its state between calls, while keys and typed text last a single
 * frame.
 */
#include "engine/Harness.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Registry.h"
#include "engine/sdl/SdlCanvas.h"
#include "store/ProgressTable.h"

namespace esma::test {

FixtureRoot::FixtureRoot() {
    // A writable array, because mkdtemp puts the folder's real name over the X's in place.
    char tmpl[] = "/tmp/esma-fixture-XXXXXX";
    path_ = mkdtemp(tmpl);
    std::filesystem::create_directories(path_ + "/Screens");
    std::filesystem::create_directories(path_ + "/Resources/Pictures");
    std::filesystem::create_directories(path_ + "/Resources/Sounds");
}

FixtureRoot::~FixtureRoot() { std::filesystem::remove_all(path_); }

void FixtureRoot::screen(const std::string& name, const std::string& json) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // the call returns.
    std::ofstream(path_ + "/Screens/" + name + ".json") << json;
}

void FixtureRoot::layout(const std::string& name, const std::string& json) {
    std::filesystem::create_directories(path_ + "/Screens/Layouts");
    std::ofstream(path_ + "/Screens/Layouts/" + name + ".json") << json;
}

void FixtureRoot::picture(const std::string& name, int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ABGR8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    // The pitch is in bytes and a pixel takes four, hence the division. The upper left quarter is
    // transparent and the rest opaque: at size 10, x and y from 0 to 4 have alpha 0.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 200, 160, 80, (x < size / 2 && y < size / 2) ? 0 : 255);
    IMG_SavePNG(s, (path_ + "/Resources/Pictures/" + name + ".png").c_str());
    SDL_FreeSurface(s);
}

void FixtureRoot::sound(const std::string& name) {
    // A tenth of a second of mono 16-bit sound: 800 samples, so 1600 bytes of data and 1636 in the
    // RIFF header. The wave flips every 20 samples, which makes a 200 Hz square wave.
    const int rate = 8000, samples = rate / 10;
    std::ofstream out(path_ + "/Resources/Sounds/" + name + ".wav", std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (int i = 0; i < samples; ++i) u16(uint16_t(int16_t((i % 40) < 20 ? 800 : -800)));
}

std::vector<std::string> fonts() { return SdlCanvas::fontPath(ESMA_FONT_DIRS); }

namespace {

// The app's own designs and components, then the test's.
Fixture theApp(std::vector<std::string> roots, std::function<void(Registry&)> more) {
    roots.insert(roots.begin(), {ESMA_ASSETS, ESMA_GENERATED_ASSETS});
    return {std::move(roots), [more](Registry& r) {
                registerApp(r);
                if (more) more(r);
            }};
}

}  // namespace

Harness::Harness(std::vector<std::string> roots, std::function<void(Registry&)> more)
    : Harness(theApp(std::move(roots), std::move(more))) {}

// Takes the fixture's roots and components as they are, without the app's. The store and the
// progress table live in memory, so no test finds what another has saved.
Harness::Harness(Fixture fixture)
    : wiring_(std::make_unique<Wiring>(
          WiringParts{files_, std::move(fixture.roots), std::move(fixture.components), Store::inMemory(), nullptr, 60,
                      ProgressTable::inMemory()})) {
    engine().trace().keepEvents(true);  // a test may count them, as a script may
}

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine().step(frameTime_, input_);
        // What was pressed or typed belongs to one frame; left in place, a single key would count
        // again in every later step.
        input_.keysDown.clear();
        input_.typed.clear();
        input_.backspaces = 0;
    }
}

// The pointer stays down until release, so calls to move in between make a drag.
void Harness::press(float x, float y) {
    input_.pointer = {x, y};
    input_.pointerDown = true;
    frames();
}

void Harness::move(float x, float y) {
    input_.pointer = {x, y};
    frames();
}

void Harness::release() {
    input_.pointerDown = false;
    frames();
}

// Two frames pass, one with the pointer down and one with it up, and a button acts in the second.
void Harness::tap(float x, float y) {
    press(x, y);
    release();
}

// The pointer stays where it last was; 0 lifts it.
void Harness::touches(int n) {
    input_.touches = n;
    input_.pointerDown = n > 0;
    frames();
}

void Harness::key(const std::string& name) {
    input_.keysDown.push_back(keyNamed(name));
    frames();
}

void Harness::type(const std::string& text, int backspaces) {
    input_.typed = text;
    input_.backspaces = backspaces;
    frames();
}

// Gives the point in the coordinates tap takes, so a test can press what it found. A screen must
// be open.
Vec2 Harness::centre(const Object* o) const {
    Vec3 p = wiring_->engine().screen()->worldToScreen(o->worldPosition());
    return {p.x, p.y};
}

}  // namespace esma::test
