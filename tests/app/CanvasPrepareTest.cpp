// A screen's texts set ahead of its first draw, a share at a time (the window's first frame on a
// phone), make the very frame a canvas draws at once.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/Harness.h"
#include "engine/Renderer.h"
#include "engine/sdl/SdlCanvas.h"

namespace esma {
namespace {

// A software canvas the size of the design, and the pixels of what it drew.
struct Canvas {
    explicit Canvas(test::Harness& h)
        : target(SDL_CreateRGBSurfaceWithFormat(0, int(kDesignWidth), int(kDesignHeight), 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(target)),
          canvas(renderer, h.resources(), test::fonts()) {}
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    std::vector<unsigned char> pixels() const {
        const auto* p = static_cast<const unsigned char*>(target->pixels);
        return {p, p + std::size_t(target->pitch) * target->h};
    }
    SDL_Surface* target;
    SDL_Renderer* renderer;
    SdlCanvas canvas;
};

TEST(CanvasPrepare, TextsSetInSharesDrawTheFrameADrawAtOnceDraws) {
    test::Harness h;
    // The language page: each language's name in its own script, Arabic among them.
    h.open("ilkdilsayfasi");
    const std::vector<DrawQuad> list = drawList(h.screen());
    std::size_t labels = 0;
    for (const DrawQuad& q : list) labels += q.fill == QuadFill::Label;
    ASSERT_GT(labels, 2u);

    Canvas ahead(h);
    int calls = 1;
    while (!ahead.canvas.prepare(list, 0)) ++calls;  // no time at all: one text a call
    EXPECT_GT(calls, 2) << "set in shares";
    EXPECT_LE(std::size_t(calls), labels + 1) << "each call sets one at least";
    EXPECT_TRUE(ahead.canvas.prepare(list, 0)) << "nothing is left to set";
    ahead.canvas.draw(h.screen(), list, {});

    Canvas atOnce(h);
    atOnce.canvas.draw(h.screen(), list, {});
    EXPECT_TRUE(ahead.pixels() == atOnce.pixels()) << "the same frame";
}

}  // namespace
}  // namespace esma
