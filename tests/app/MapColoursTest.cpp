// The map of the 99 as it is drawn: its four states stay apart in lightness in grey and as a
// learner with protanopia or deuteranopia sees them (Machado, Oliveira and Fernandes, 2009, at
// full severity), so that no one needs the hues to tell them.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "app/App.h"
#include "engine/Harness.h"
#include "engine/sdl/SdlCanvas.h"
#include "tests/support/MapStates.h"

namespace esma {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix kSeen = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// CIE L* of an sRGB colour as a viewer with this vision sees it.
double lightness(const SDL_Color& c, const Matrix& vision) {
    const double rgb[3] = {linear(c.r / 255.0), linear(c.g / 255.0), linear(c.b / 255.0)};
    double seen[3];
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(vision[size_t(i)][0] * rgb[0] + vision[size_t(i)][1] * rgb[1] + vision[size_t(i)][2] * rgb[2], 0.0, 1.0);
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    return y > 0.008856 ? 116 * std::cbrt(y) - 16 : 903.3 * y;
}

SDL_Color pixel(SDL_Surface* s, Vec2 design) {
    const int x = int(design.x), y = int(kDesignHeight - design.y);
    Uint32 v = 0;
    std::memcpy(&v, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TEST(MapColours, TheFourStatesStayApartInLightnessForEveryVision) {
    test::Harness h;
    test::openMapWithEveryState(h);

    char tmpl[] = "/tmp/esma-map-XXXXXX";
    const std::string dir = mkdtemp(tmpl), file = dir + "/map.png";
    std::string why;
    ASSERT_TRUE(SdlCanvas::screenshot(*h.engine().screen(), h.resources(), fontDirectories(), file, why)) << why;
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // Each cell's ground, low on its left, clear of its number and its mark.
    std::array<SDL_Color, 4> swatches{};
    for (int n = 1; n <= 4; ++n) {
        const Vec2 c = h.centre(h.find(std::to_string(n)));
        swatches[size_t(n - 1)] = pixel(shot, {c.x - 34, c.y - 30});
    }
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(dir);

    const struct {
        const char* vision;
        const Matrix& matrix;
    } visions[] = {{"grey", kSeen}, {"protanopia", kProtanopia}, {"deuteranopia", kDeuteranopia}};
    for (const auto& v : visions)
        for (size_t a = 0; a < swatches.size(); ++a)
            for (size_t b = a + 1; b < swatches.size(); ++b)
                EXPECT_GE(std::fabs(lightness(swatches[a], v.matrix) - lightness(swatches[b], v.matrix)), 8)
                    << v.vision << ": cells " << a + 1 << " and " << b + 1;
}

}  // namespace
}  // namespace esma
