// What the window holds does not grow as the user goes on: every screen visited twice, in one
// canvas, leaves no more spare textures than the budget, and the textures of a screen are near
// the size it draws them at.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Harness.h"
#include "engine/Renderer.h"
#include "engine/sdl/SdlCanvas.h"

namespace esma {
namespace {

TEST(CanvasMemory, EveryScreenTwiceLeavesOnlyTheBudgetBehind) {
    test::Harness h;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, int(kDesignWidth), int(kDesignHeight), 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        SdlCanvas canvas(renderer, h.resources(), test::fonts());
        const auto screens = h.resources().screenNames();
        std::size_t mostSpare = 0;
        for (int round = 0; round < 2; ++round)
            for (const auto& name : screens) {
                h.open(name);
                canvas.draw(h.screen());
                mostSpare = std::max(mostSpare, canvas.heldBytes(true));
            }
        EXPECT_LE(mostSpare, std::size_t(4) << 20) << "spare textures stay within their budget";
        // The study pages show nine Names at 300 pixels: at 720 pixels those alone would take
        // 18.7 MB; near their drawn size the whole page, its frame and texts, takes under 12.
        h.open("Sayac");
        canvas.draw(h.screen());
        EXPECT_LE(canvas.heldBytes(), std::size_t(12) << 20) << canvas.heldBytes() / (1 << 20) << " MB";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace esma
