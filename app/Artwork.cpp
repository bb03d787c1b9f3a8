/*
 * Draws the round pictures of the Names in floating-point pixels and hands them on as straight
 * RGBA bytes or a PNG. A picture is built from the back forward: medallion lays the ground, so it
 * has to come before the number and the calligraphy that are blended over it. Text goes through
 * Fonts::fit, which shrinks it towards its box, and then Canvas::stamp, which tints it. The two
 * size functions draw the number on a canvas they throw away, so the size they report comes from
 * the same code as the picture's.
 */
#include "app/Artwork.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace esma::art {

namespace fs = std::filesystem;

// Red is the highest of the three bytes: 0xD9B369 gives 217/255, 179/255 and 105/255, about 0.85,
// 0.70 and 0.41.
Rgba hex(unsigned v, float a) { return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, a}; }

const Rgba kNight = hex(0x0B1229), kDeep = hex(0x14204A), kMid = hex(0x1E2F63), kGold = hex(0xD9B369),
           kBrightGold = hex(0xF0D48E), kCream = hex(0xF6EFDC), kRose = hex(0xC0504D), kGreen = hex(0x3E9B6E);

Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Paint solid(Rgba c) {
    return [c](float, float) { return c; };
}

std::vector<unsigned char> Canvas::bytes() const {
    std::vector<unsigned char> out(size_t(w_) * h_ * 4);
    for (size_t i = 0; i < size_t(w_) * h_; ++i) {
        const float* p = &px_[i * 4];
        float a = p[3];
        // Undoes the premultiplying: a stored 0.25 under alpha 0.5 is 0.5, and 0.5 * 255 + 0.5
        // makes 128. A fully clear pixel becomes 0, which avoids dividing by zero.
        for (int k = 0; k < 3; ++k) out[i * 4 + k] = Uint8(std::clamp(a > 0 ? p[k] / a : 0.0f, 0.0f, 1.0f) * 255 + 0.5f);
        out[i * 4 + 3] = Uint8(std::clamp(a, 0.0f, 1.0f) * 255 + 0.5f);
    }
    return out;
}

bool Canvas::save(const std::string& path) const {
    std::vector<unsigned char> px = bytes();
    // The surface borrows the memory of px, so px has to live until SDL_FreeSurface. On a
    // little-endian machine ABGR8888 lies in memory as R, G, B, A, the order bytes() writes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w_, h_, 32, w_ * 4, SDL_PIXELFORMAT_ABGR8888);
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The fonts open only once SDL_ttf is: a drawer that is the first to ask starts it.
Fonts::Fonts(std::vector<std::string> dirs) : dirs_(std::move(dirs)) {
    if (!TTF_WasInit()) TTF_Init();
}

// The font stays the property of this object, which closes it in its destructor, so callers must
// not. The key leaves out the arabic flag: the first call for a file and size settles the
// direction, and later calls have to pass the same flag.
TTF_Font* Fonts::get(const std::string& file, int size, bool arabic) {
    std::string key = file + "/" + std::to_string(size);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* f = nullptr;
    {
        // FreeType makes faces one at a time, whichever drawer asks.
        static std::mutex opening;
        std::lock_guard<std::mutex> one(opening);
        for (const auto& d : dirs_)
            if (!f && fs::exists(d + "/" + file)) f = TTF_OpenFont((d + "/" + file).c_str(), size);
    }
    if (!f) throw std::runtime_error("no font " + file + " in the font folders");
    if (arabic) {
        TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(f, "Arab");
    }
    return open_[key] = f;
}

// Each try is 0.92 of the last, cut to a whole number: 100, 92, 84, 77. At 6 the text is returned
// whether it fits or not, which ends the loop. The caller frees the surface.
SDL_Surface* Fonts::fit(const std::string& file, const std::string& text, int size, float maxW, float maxH, bool arabic,
                        int* fitted) {
    for (;; size = std::max(6, int(size * 0.92f))) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(get(file, size, arabic), text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) throw std::runtime_error(std::string("cannot render text: ") + TTF_GetError());
        if (fitted) *fitted = size;
        if ((s->w <= maxW && s->h <= maxH) || size <= 6) return s;
        SDL_FreeSurface(s);
    }
}

names::Catalogue readNames(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return names::parseCatalogue(text.str(), path);
}

void medallion(Canvas& c, float cx, float cy, float r) {
    // The light is centred a quarter of r above the middle and is full night from 1.2 r on: the
    // top edge, 0.75 r away, gets t = 0.625, and the bottom edge, 1.25 r away, is held at 1.
    Paint glow = [=](float x, float y) {
        float t = std::min(1.0f, std::hypot(x - cx, y - cy + r * 0.25f) / (r * 1.2f));
        return mix(kMid, kNight, t);
    };
    c.disc(cx, cy, r, glow);
    c.star(cx, cy, r * 0.80f, 0, solid({kGold.r, kGold.g, kGold.b, 0.06f}));
    c.ring(cx, cy, r - r * 0.035f, r * 0.03f, solid(kGold));
    c.ring(cx, cy, r - r * 0.095f, r * 0.008f, solid({kGold.r, kGold.g, kGold.b, 0.6f}));
}

int number(Canvas& c, Fonts& fonts, float cx, float cy, float r, int n) {
    c.disc(cx, cy, r, solid(kGold));
    c.ring(cx, cy, r, r * 0.1f, solid(kBrightGold));
    int fitted = 0;
    SDL_Surface* t = fonts.fit("NotoSans-Bold.ttf", std::to_string(n), int(r * 1.25f), r * 1.7f, r * 2.0f, false, &fitted);
    c.stamp(t, cx, cy, kNight);
    SDL_FreeSurface(t);
    return fitted;
}

void text(Canvas& c, Fonts& fonts, const std::string& font, const std::string& s, float size, float cx, float cy,
          float maxW, float maxH, Rgba tint, bool arabic, int* fitted) {
    SDL_Surface* t = fonts.fit(font, s, int(size), maxW, maxH, arabic, fitted);
    c.stamp(t, cx, cy, tint);
    SDL_FreeSurface(t);
}

// The calligraphy, on two lines where one would have to shrink it out of reading: Name 85.
void calligraphy(Canvas& c, Fonts& fonts, const std::string& arabic, float size, float cx, float cy, float maxW, float maxH) {
    const char* face = "Amiri-Bold.ttf";
    int w = 0, h = 0;
    TTF_SizeUTF8(fonts.get(face, int(size), true), arabic.c_str(), &w, &h);
    // The search starts three eighths of the way in, counted in bytes: 40 bytes give 20 - 5 = 15.
    // A space byte occurs inside no other UTF-8 character, so the cut leaves both halves whole.
    size_t space = arabic.find(' ', arabic.size() / 2 - arabic.size() / 8);
    if (w <= maxW * 1.3f || space == std::string::npos) {
        text(c, fonts, face, arabic, size, cx, cy, maxW, maxH, kBrightGold, true);
        return;
    }
    text(c, fonts, face, arabic.substr(0, space), size * 0.95f, cx, cy - maxH * 0.27f, maxW, maxH * 0.56f, kBrightGold, true);
    text(c, fonts, face, arabic.substr(space + 1), size * 0.95f, cx, cy + maxH * 0.27f, maxW, maxH * 0.56f, kBrightGold, true);
}

namespace {

// Where each picture's number stands, as shares of its side; sized so that the number reads at
// 30 design pixels or more where the screens show the picture smallest: the board's picture on
// the picker's pages at 220 pixels, the wheel's on the drum's rows at 158.
constexpr float kBoardBadge = 0.11f, kBoardBadgeY = 0.175f;
// The badge asks for digits at 1.25 of its radius, so 220 * 0.11 * 1.25 = 30.25; the wheel's share
// is the digit size itself, 158 * 0.195 = 30.81. Both hold as long as fit does not have to shrink
// the number.
constexpr float kWheelNumber = 0.195f, kWheelNumberY = 0.19f;

int wheelNumber(Canvas& c, Fonts& fonts, const Name& n, float S) {
    int fitted = 0;
    text(c, fonts, "NotoSans-Bold.ttf", std::to_string(n.number), S * kWheelNumber, S / 2, S * kWheelNumberY, S * 0.4f,
         S * 0.27f, kGold, false, &fitted);
    return fitted;
}

}  // namespace

// The board's large picture: the number above the calligraphy. The spelling and the meaning are
// the screen's own text, in the reader's language.
Canvas boardName(Fonts& fonts, const Name& n, int size) {
    const float S = float(size), c0 = S / 2, r = S * 0.49f;
    Canvas c{int(S), int(S)};
    medallion(c, c0, c0, r);
    number(c, fonts, c0, S * kBoardBadgeY, S * kBoardBadge, n.number);
    calligraphy(c, fonts, n.arabic, S * 0.23f, c0, S * 0.5f, S * 0.74f, S * 0.40f);
    c.roundRect(c0, S * 0.76f, S * 0.16f, S * 0.004f, 1, solid({kGold.r, kGold.g, kGold.b, 0.7f}));
    return c;
}

// The wheel's and drum's small round picture: the calligraphy large enough to read at a glance.
Canvas wheelName(Fonts& fonts, const Name& n, int size) {
    const float S = float(size), c0 = S / 2, r = S * 0.49f;
    Canvas c{int(S), int(S)};
    medallion(c, c0, c0, r);
    wheelNumber(c, fonts, n, S);
    calligraphy(c, fonts, n.arabic, S * 0.25f, c0, S * 0.59f, S * 0.74f, S * 0.36f);
    return c;
}

// Has to use the same badge shares as boardName, or the size reported would no longer be the one
// in the picture.
int boardNumberSize(Fonts& fonts, const Name& n, int size) {
    Canvas c{size, size};
    return number(c, fonts, size / 2.0f, size * kBoardBadgeY, size * kBoardBadge, n.number);
}

int wheelNumberSize(Fonts& fonts, const Name& n, int size) {
    Canvas c{size, size};
    return wheelNumber(c, fonts, n, float(size));
}

}  // namespace esma::art
