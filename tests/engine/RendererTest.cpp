// What a frame draws: faces turned away and edge-on left out, the world by depth, the
// interface on top; and a screenshot is the full design, letterbox-free.

#include "engine/Renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/Harness.h"
#include "engine/sdl/SdlCanvas.h"

namespace esma {
namespace {

// Seven objects, of which four can be seen: Far, Near, Panel and Caption. Away is turned half
// round, while Edge and Bubble are turned a quarter, so their quads have no width or height on the
// screen. The names are used by the tests to reach in and change single objects.
const char* kDesign = R"({
  "camera": {"background": [0, 0, 0.5]},
  "objects": [
    {"name": "Near", "position": [0, 0, -1], "size": [1, 1], "sprite": {"picture": "Bead"}},
    {"name": "Far", "position": [0, 0, 3], "size": [1, 1], "sprite": {"picture": "Bead"}},
    {"name": "Away", "rotation": [0, 180, 0], "size": [1, 1], "sprite": {"picture": "Bead"}},
    {"name": "Edge", "rotation": [90, 0, 0], "size": [1, 1], "sprite": {"picture": "Bead"}},
    {"name": "Panel", "interface": true, "position": [540, 960], "size": [1080, 1920], "image": {"color": [1, 0, 0, 1]}},
    {"name": "Bubble", "interface": true, "rotation": [0, 90, 0], "position": [540, 960], "size": [500, 500],
     "image": {"color": [0, 1, 0, 1]}},
    {"name": "Caption", "interface": true, "position": [540, 200], "size": [600, 100], "label": {"text": "Esma"}}
  ]})";

class Rendering : public ::testing::Test {
protected:
    void SetUp() override {
        root_.picture("Bead");
        root_.screen("RenderFixture", kDesign);
        // The picture and the design are put in the root before the harness is made over it, so
        // `open` finds both by name.
        h_ = std::make_unique<test::Harness>(test::Fixture{{root_.path()}, {}});
        h_->open("RenderFixture");
    }
    // Declared before the harness, and so destroyed after it: the harness never outlives the files
    // it was given.
    test::FixtureRoot root_;
    std::unique_ptr<test::Harness> h_;
};

TEST_F(Rendering, TurnedAwayAndEdgeOnQuadsAreNotDrawnAndTheWorldIsDrawnFarFirst) {
    auto list = drawList(h_->screen());
    ASSERT_EQ(list.size(), 4u);
    EXPECT_GT(list[0].depth, list[1].depth) << "far before near";
    EXPECT_EQ(list[2].fill, QuadFill::Solid) << "the interface after the world";
    // The panel is centred at (540, 960) and is 1080 by 1920, so it runs from 540 - 540 = 0 on the
    // left to 960 + 960 = 1920 at the far corner.
    EXPECT_EQ(list[2].corners[0].x, 0);
    EXPECT_EQ(list[2].corners[2].y, 1920);
}

// The window draws a frame only when its signature changes: anything seen must change it,
// and nothing else may.
TEST_F(Rendering, AFrameSignatureChangesWithWhatIsSeenAndOnlyWithThat) {
    Screen& s = h_->screen();
    // Builds the draw list anew on each call, so a change made to the screen in between reaches
    // the signature. The last argument, the shake, is empty here.
    auto signature = [&] { return frameSignature(s, drawList(s), {}); };
    const std::size_t still = signature();
    EXPECT_EQ(signature(), still);
    s.find("Away")->localPosition.x += 5;  // turned away: not seen wherever it is
    EXPECT_EQ(signature(), still);
    const struct {
        const char* what;
        std::function<void(Screen&)> change, undo;
    } seen[] = {
        {"a label's text", [](Screen& x) { x.find("Caption")->label->text = "Esmâ"; },
         [](Screen& x) { x.find("Caption")->label->text = "Esma"; }},
        {"a colour", [](Screen& x) { x.find("Panel")->image->color.g = 0.5f; },
         [](Screen& x) { x.find("Panel")->image->color.g = 0; }},
        {"a position", [](Screen& x) { x.find("Near")->localPosition.x += 0.01f; },
         [](Screen& x) { x.find("Near")->localPosition.x -= 0.01f; }},
        {"a picture", [](Screen& x) { x.find("Far")->sprite->picture = {}; },
         [](Screen&) {}},
        {"the background", [](Screen& x) { x.camera.background.r = 0.2f; }, [](Screen& x) { x.camera.background.r = 0; }},
    };
    // The signature to compare with is taken afresh in each round, so a case need not be undone
    // exactly: Far stays without its picture for the cases after it.
    for (const auto& c : seen) {
        std::size_t before = signature();
        c.change(s);
        EXPECT_NE(signature(), before) << c.what;
        c.undo(s);
    }
    // Both sides have the same screen and list; the offset alone tells them apart.
    EXPECT_NE(frameSignature(s, drawList(s), {14, 0}), frameSignature(s, drawList(s), {})) << "a shake";
}

TEST_F(Rendering, AScreenshotIsTheWholeDesignAtItsResolution) {
    std::string path = root_.path() + "/shot.png", why;
    ASSERT_TRUE(SdlCanvas::screenshot(h_->screen(), h_->resources(), test::fonts(), path, why)) << why;
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1080);
    EXPECT_EQ(s->h, 1920);
    // The loaded surface may have another pixel layout. Converted to a 32-bit format, one Uint32
    // is one pixel, and px[10] is the eleventh pixel of the first row.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    auto* px = static_cast<Uint32*>(rgba->pixels);
    Uint8 r, g, b, a;
    SDL_GetRGBA(px[10], rgba->format, &r, &g, &b, &a);
    EXPECT_EQ(r, 255) << "the red panel covers the window";
    EXPECT_EQ(g, 0) << "the edge-on bubble is not seen";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace esma
