#pragma once
// Pictures drawn from shapes and fonts: the medallion every Name sits on, its calligraphy,
// number and transliteration. The asset generator draws them at build time; the browser build
// draws the Names' pictures in the page instead of downloading them.

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "names/Catalogue.h"

namespace esma::art {

struct Rgba {
    float r, g, b, a = 1;
};

Rgba hex(unsigned v, float a = 1);

// The app's palette: night blue, gold, cream.
extern const Rgba kNight, kDeep, kMid, kGold, kBrightGold, kCream, kRose, kGreen;

Rgba mix(Rgba a, Rgba b, float t);

using Paint = std::function<Rgba(float x, float y)>;
Paint solid(Rgba c);

// Premultiplied RGBA floats; shapes are signed distance fields, so every edge is smooth.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * h * 4, 0.0f) {}
    int width() const { return w_; }
    int height() const { return h_; }

    // Each 2×2 block averaged: premultiplied, so edges keep their colour.
    Canvas half() const {
        Canvas h(w_ / 2, h_ / 2);
        for (int y = 0; y < h.h_; ++y)
            for (int x = 0; x < h.w_; ++x)
                for (int k = 0; k < 4; ++k) {
                    auto at = [&](int dx, int dy) { return px_[(size_t(2 * y + dy) * w_ + 2 * x + dx) * 4 + k]; };
                    h.px_[(size_t(y) * h.w_ + x) * 4 + k] = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) / 4;
                }
        return h;
    }

    void blend(int x, int y, Rgba c, float coverage) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
        float a = c.a * std::min(coverage, 1.0f);
        float* p = &px_[(size_t(y) * w_ + x) * 4];
        p[0] = c.r * a + p[0] * (1 - a);
        p[1] = c.g * a + p[1] * (1 - a);
        p[2] = c.b * a + p[2] * (1 - a);
        p[3] = a + p[3] * (1 - a);
    }

    // d(x, y) < 0 inside; the box bounds the shape.
    void shape(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& d, const Paint& paint) {
        for (int y = std::max(0, int(y0) - 1); y < std::min(h_, int(y1) + 2); ++y)
            for (int x = std::max(0, int(x0) - 1); x < std::min(w_, int(x1) + 2); ++x) {
                float fx = x + 0.5f, fy = y + 0.5f;
                blend(x, y, paint(fx, fy), std::clamp(0.5f - d(fx, fy), 0.0f, 1.0f));
            }
    }

    void disc(float cx, float cy, float r, const Paint& p) {
        shape(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, p);
    }
    void ring(float cx, float cy, float r, float width, const Paint& p) {
        float o = r + width / 2;
        shape(cx - o, cy - o, cx + o, cy + o,
              [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2; }, p);
    }
    void roundRect(float cx, float cy, float w, float h, float radius, const Paint& p) {
        shape(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2,
              [=](float x, float y) {
                  float qx = std::fabs(x - cx) - (w / 2 - radius), qy = std::fabs(y - cy) - (h / 2 - radius);
                  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
              },
              p);
    }
    void roundRectOutline(float cx, float cy, float w, float h, float radius, float width, const Paint& p) {
        shape(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2,
              [=](float x, float y) {
                  float qx = std::fabs(x - cx) - (w / 2 - radius), qy = std::fabs(y - cy) - (h / 2 - radius);
                  float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
                  return std::fabs(d + width / 2) - width / 2;
              },
              p);
    }
    // The eight-pointed star: two squares, one turned by 45 degrees. Outline when width > 0.
    void star(float cx, float cy, float r, float width, const Paint& p) {
        float h = r / std::sqrt(2.0f);
        auto d = [=](float x, float y) {
            float dx = x - cx, dy = y - cy;
            float a = std::max(std::fabs(dx), std::fabs(dy)) - h;
            float rx = (dx + dy) / std::sqrt(2.0f), ry = (dx - dy) / std::sqrt(2.0f);
            float b = std::max(std::fabs(rx), std::fabs(ry)) - h;
            float u = std::min(a, b);
            return width > 0 ? std::fabs(u) - width / 2 : u;
        };
        shape(cx - r - width, cy - r - width, cx + r + width, cy + r + width, d, p);
    }

    // A white-on-transparent text surface, tinted, centred at (cx, cy).
    void stamp(SDL_Surface* text, float cx, float cy, Rgba tint) {
        SDL_Surface* s = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ABGR8888, 0);
        int ox = int(std::lround(cx - s->w / 2.0f)), oy = int(std::lround(cy - s->h / 2.0f));
        for (int y = 0; y < s->h; ++y) {
            const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < s->w; ++x) blend(ox + x, oy + y, tint, row[x * 4 + 3] / 255.0f);
        }
        SDL_FreeSurface(s);
    }

    // Straight (not premultiplied) RGBA bytes, rows top to bottom.
    std::vector<unsigned char> bytes() const;
    bool save(const std::string& path) const;

private:
    int w_, h_;
    std::vector<float> px_;
};

class Fonts {
public:
    explicit Fonts(std::vector<std::string> dirs);
    ~Fonts() {
        for (auto& [k, f] : open_) TTF_CloseFont(f);
    }

    TTF_Font* get(const std::string& file, int size, bool arabic);
    // Renders at the largest size up to `size` that fits the box; `fitted`, when given, is set to that size.
    SDL_Surface* fit(const std::string& file, const std::string& text, int size, float maxW, float maxH, bool arabic,
                     int* fitted = nullptr);

private:
    std::vector<std::string> dirs_;
    std::map<std::string, TTF_Font*> open_;
};

using Name = names::Entry;

// The Names table in a file, checked as the app checks the copy built into it.
names::Catalogue readNames(const std::string& path);

// The medallion every Name and formula sits on.
void medallion(Canvas& c, float cx, float cy, float r);
// The number on its gold badge of radius r; returns the pixels its digits are set at.
int number(Canvas& c, Fonts& fonts, float cx, float cy, float r, int n);
void text(Canvas& c, Fonts& fonts, const std::string& font, const std::string& s, float size, float cx, float cy,
          float maxW, float maxH, Rgba tint, bool arabic, int* fitted = nullptr);

// The board's large picture (720 pixels, as the designs expect it) and the wheel's and drum's
// small round one (320), at any size.
Canvas boardName(Fonts& fonts, const Name& n, int size = 720);
Canvas wheelName(Fonts& fonts, const Name& n, int size = 320);

// The pixels the Name's number is set at on each picture `size` wide: a screen that shows the
// picture d pixels wide draws the number at that × d / size.
int boardNumberSize(Fonts& fonts, const Name& n, int size = 720);
int wheelNumberSize(Fonts& fonts, const Name& n, int size = 320);

}  // namespace esma::art
