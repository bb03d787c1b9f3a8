// A face is opened once and set at each size as a text asks: a text is drawn the same whatever
// was set before it, at whatever size, in whatever face.

#include "engine/sdl/Typesetter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/Harness.h"

namespace esma {
namespace {

struct Text {
    const char* text;
    const char* family;
    float size;
    int width, height;
};

const Text kTexts[] = {
    {"Esma", "serif-bold", 190, 600, 200},                     // fitted: set smaller until it fits
    {"الأسماء الحسنى", "naskh-bold", 150, 500, 160},           // Arabic, fitted too
    {"99 İsim  ·  99 Names  ·  99 Namen", "sans", 36, 700, 60},
    {"Dil seçin  ·  Choose a language", "sans-bold", 44, 300, 200},  // in two lines
    {"Esmâ'ül-Hüsnâ", "serif", 46, 600, 80},
    {"اختر اللغة", "sans-bold", 44, 600, 80},
    {"99", "serif-bold", 80, 200, 120},                        // a face already set larger
    {"الأسماء", "naskh-bold", 60, 300, 100},
};

// What a text comes to: the size it settled on, its lines, and its pixels.
struct Drawn {
    int size = 0, width = 0, height = 0;
    std::vector<std::string> lines;
    std::vector<unsigned char> pixels;
    bool operator==(const Drawn&) const = default;
};

Drawn draw(Typesetter& typesetter, const Text& t) {
    Typesetter::Setting s = typesetter.set(t.text, t.family, t.size, t.width, t.height);
    Drawn d{s.size, s.width, s.height, s.lines, {}};
    if (SDL_Surface* surface = typesetter.render(s, Align::Center)) {
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch;
            d.pixels.insert(d.pixels.end(), row, row + surface->w * 4);
        }
        SDL_FreeSurface(surface);
    }
    return d;
}

TEST(Typesetter, ATextIsDrawnTheSameWhateverWasSetBeforeIt) {
    std::vector<Drawn> alone;
    for (const Text& t : kTexts) {
        Typesetter fresh(test::fonts());
        alone.push_back(draw(fresh, t));
        ASSERT_FALSE(alone.back().pixels.empty()) << t.text;
        EXPECT_LE(alone.back().width, t.width + 1) << t.text;
        EXPECT_LE(alone.back().height, hasArabic(t.text) ? t.height * kArabicLineRoom : t.height) << t.text;
    }
    // One typesetter for them all, forwards and back: each face goes from size to size.
    Typesetter shared(test::fonts());
    const int n = int(std::size(kTexts));
    for (int k = 0; k < 2 * n; ++k) {
        const int i = k < n ? k : 2 * n - 1 - k;
        EXPECT_TRUE(draw(shared, kTexts[i]) == alone[i]) << kTexts[i].text;
    }
    EXPECT_LT(alone[0].size, 190) << "the title is fitted to its box";
}

// Every pixel's alpha, summed: how much of a text shows.
long ink(SDL_Surface* s) {
    long sum = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            sum += static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] >> 24;
    SDL_UnlockSurface(s);
    return sum;
}

// Marks stacked above a line and set below it reach past the face's height: the line is drawn
// whole, not cut at the foot of its line skip.
TEST(Typesetter, MarksAboveAndBelowALineAreDrawnWhole) {
    Typesetter typesetter(test::fonts());
    const std::string text = "بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ";
    Typesetter::Setting s = typesetter.set(text, "naskh", 104, 1000, 340);
    ASSERT_EQ(s.lines.size(), 1u);
    SDL_Surface* drawn = typesetter.render(s, Align::Center);
    SDL_Surface* line = TTF_RenderUTF8_Blended(s.font, s.lines[0].c_str(), SDL_Color{255, 255, 255, 255});
    ASSERT_TRUE(drawn && line);
    EXPECT_GT(line->h, TTF_FontLineSkip(s.font)) << "the line reaches past its skip";
    EXPECT_GE(s.height, line->h);
    EXPECT_EQ(ink(drawn), ink(line));
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(line);
}

TEST(Typesetter, AFaceThatCannotBeFoundSetsNothing) {
    Typesetter none({"/no/such/folder"});
    Typesetter::Setting s = none.set("Esma", "serif", 48, 400, 100);
    EXPECT_EQ(s.font, nullptr);
    EXPECT_EQ(none.render(s, Align::Left), nullptr);
}

}  // namespace
}  // namespace esma
