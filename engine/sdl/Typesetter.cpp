#include "engine/sdl/Typesetter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/sdl/RightToLeft.h"

namespace esma {

namespace {

struct FontFace {
    const char* family;
    const char* latin;
    const char* arabic;
};

// Families a design may name, with the face used for Arabic text in each.
const FontFace kFaces[] = {
    {"sans", "NotoSans-Regular.ttf", "NotoSansArabic-Regular.ttf"},
    {"sans-bold", "NotoSans-Bold.ttf", "NotoSansArabic-Bold.ttf"},
    {"serif", "NotoSerif-Regular.ttf", "NotoNaskhArabic-Regular.ttf"},
    {"serif-bold", "NotoSerif-Bold.ttf", "NotoNaskhArabic-Bold.ttf"},
    {"naskh", "Amiri-Regular.ttf", "Amiri-Regular.ttf"},
    {"naskh-bold", "Amiri-Bold.ttf", "Amiri-Bold.ttf"},
};

Vec2 lerp2(const std::array<Vec2, 4>& c, float u, float v) {
    return {c[0].x + (c[1].x - c[0].x) * u + (c[3].x - c[0].x) * v, c[0].y + (c[1].y - c[0].y) * u + (c[3].y - c[0].y) * v};
}

float distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

bool hasArabic(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = s[i];
        if (c < 0x80) continue;
        unsigned cp = 0;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        cp = c & (0x3F >> extra);
        for (int k = 0; k < extra && i + 1 < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[++i]) & 0x3F);
        if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0x08A0 && cp <= 0x08FF) ||
            (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF))
            return true;
    }
    return false;
}

std::string shownText(const Object& o, bool* placeholder) {
    if (placeholder) *placeholder = false;
    if (!o.inputField) return o.label ? o.label->text : std::string();
    if (!o.inputField->text.empty()) return o.inputField->text;
    if (placeholder) *placeholder = true;
    return o.inputField->placeholder;
}

Vec2 quadSize(const DrawQuad& q) { return {distance(q.corners[0], q.corners[1]), distance(q.corners[0], q.corners[3])}; }

std::array<Vec2, 4> textCorners(const DrawQuad& q, float w, float h) {
    Vec2 size = quadSize(q);
    Align align = q.object && q.object->label ? q.object->label->align : Align::Left;
    w = std::min(w, size.x);
    h = std::min(h, size.y * kArabicLineRoom);
    float x0 = align == Align::Left ? 0 : align == Align::Right ? size.x - w : (size.x - w) / 2;
    float y0 = (size.y - h) / 2;
    const auto& c = q.corners;
    return {lerp2(c, x0 / size.x, y0 / size.y), lerp2(c, (x0 + w) / size.x, y0 / size.y),
            lerp2(c, (x0 + w) / size.x, (y0 + h) / size.y), lerp2(c, x0 / size.x, (y0 + h) / size.y)};
}

Typesetter::Typesetter(std::vector<std::string> fontDirs) : fontDirs_(std::move(fontDirs)) {
    if (!TTF_WasInit()) TTF_Init();
}

Typesetter::~Typesetter() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    for (void* file : files_) SDL_free(file);
}

std::string Typesetter::fontFile(const std::string& family, bool arabic) const {
    const char* file = "DejaVuSans.ttf";
    for (const auto& f : kFaces)
        if (family == f.family) file = arabic ? f.arabic : f.latin;
    for (const auto& dir : fontDirs_) {
        std::string path = dir + "/" + file;
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            SDL_RWclose(rw);
            return path;
        }
    }
    return {};
}

// One open font a face, sized as it is used: each face opened is a file parsed and, at its first
// shaping, HarfBuzz's tables for its whole script built, and a text fitted to its box tries size
// after size.
TTF_Font* Typesetter::font(const std::string& family, bool arabic, int size) {
    std::string key = family + (arabic ? "/ar" : "");
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        it = fonts_.emplace(key, opened(family, arabic, size)).first;
        if (it->second) sizes_[it->second] = size;
    }
    return sized(it->second, size);
}

// Read whole, once: FreeType reads a face field by field, and from a file each read is a call out
// to the file system (in the page, a call out of the wasm).
TTF_Font* Typesetter::opened(const std::string& family, bool arabic, int size) {
    std::string path = fontFile(family, arabic);
    std::size_t bytes = 0;
    void* file = path.empty() ? nullptr : SDL_LoadFile(path.c_str(), &bytes);
    if (!file) return nullptr;
    files_.push_back(file);
    TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(file, int(bytes)), 1, size);
#if defined(__EMSCRIPTEN__)
    // The page's faces are cut without their hints, and a phone's dense screen needs none: FreeType's
    // auto-hinter would make them up, glyph by glyph, before the first frame.
    if (f) TTF_SetFontHinting(f, TTF_HINTING_NONE);
#endif
    if (f && arabic) {
        TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(f, "Arab");
    }
    return f;
}

// The face at `size` pixels; a new size lets go of the glyphs it had drawn at the last.
TTF_Font* Typesetter::sized(TTF_Font* f, int size) {
    if (!f) return nullptr;
    int& at = sizes_[f];
    if (at != size && TTF_SetFontSize(f, size) == 0) at = size;
    return f;
}

// Lines broken at spaces, each shaped on its own: SDL_ttf's own wrapping misplaces
// right-to-left lines. A word longer than the width keeps a line to itself. A paragraph that
// fits whole is shaped once, not again with each word. The setting is as wide as its widest
// line, and as tall as its lines a line skip apart, or taller where marks above or below a line
// reach past the face's height (SDL_ttf renders such a line taller, and lower).
void Typesetter::lines(TTF_Font* f, const std::string& text, int width, Setting& s) const {
    struct Size {
        int w = 0, h = 0;
    };
    auto measured = [f](const std::string& line) {
        Size size;
        if (line.empty() || TTF_SizeUTF8(f, line.c_str(), &size.w, &size.h) != 0) size = {};
        return size;
    };
    const int skip = TTF_FontLineSkip(f);
    s.lines.clear();
    s.width = s.height = 1;
    auto put = [&](const std::string& line, Size size) {
        s.height = std::max(s.height, int(s.lines.size()) * skip + std::max(skip, size.h));
        s.lines.push_back(line);
        s.width = std::max(s.width, size.w);
    };
    std::istringstream in(text);
    for (std::string paragraph; std::getline(in, paragraph);) {
        std::vector<std::string> words;
        std::istringstream split(paragraph);
        std::string whole;
        for (std::string word; split >> word; words.push_back(word)) whole += (whole.empty() ? "" : " ") + word;
        if (Size size = measured(whole); size.w <= width) {
            put(whole, size);
            continue;
        }
        std::string line;
        Size lineSize;
        for (const std::string& word : words) {
            std::string longer = line.empty() ? word : line + " " + word;
            Size size = measured(longer);
            if (size.w > width && !line.empty()) {
                put(line, lineSize);
                line = word;
                lineSize = measured(word);
            } else {
                line = longer;
                lineSize = size;
            }
        }
        put(line, lineSize);
    }
}

Typesetter::Setting Typesetter::set(const std::string& text, const std::string& family, float size, int width,
                                    int height, float arabicLeast) {
    const bool arabic = hasArabic(text);
    // Arabic faces draw small beside Latin ones of the same size.
    if (arabic && family.rfind("naskh", 0) != 0) size *= 1.15f;
    if (arabic) size = std::max(size, arabicLeast);
    const std::string shaped = arabic ? numbersTurnedForRightToLeft(text) : text;
    const int room = arabic ? int(height * kArabicLineRoom) : height;
    width = std::max(1, width);
    Setting s;
    for (float scale = 1.0f; scale >= 0.35f; scale *= 0.9f) {
        const int px = std::max(6, int(std::lround(size * scale)));  // 551.99997/552 of 30 is 30, not 29
        TTF_Font* f = font(family, arabic, px);
        if (!f) break;
        s = {{}, f, px};
        lines(f, shaped, width, s);
        if (s.width <= width + 1 && s.height <= room) break;
    }
    return s;
}

SDL_Surface* Typesetter::render(const Setting& s, Align align) {
    if (!sized(s.font, s.size)) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    const int skip = TTF_FontLineSkip(s.font);
    for (size_t i = 0; i < s.lines.size(); ++i) {
        if (s.lines[i].empty()) continue;
        SDL_Surface* r = TTF_RenderUTF8_Blended(s.font, s.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!r) continue;
        int x = align == Align::Left ? 0 : align == Align::Right ? s.width - r->w : (s.width - r->w) / 2;
        SDL_Rect at{x, int(i) * skip, r->w, r->h};
        SDL_SetSurfaceBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(r, nullptr, out, &at);
        SDL_FreeSurface(r);
    }
    return out;
}

namespace {

ScreenRect bounds(const std::array<Vec2, 4>& corners) {
    ScreenRect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& c : corners)
        r = {std::min(r.left, c.x), std::min(r.bottom, c.y), std::max(r.right, c.x), std::max(r.top, c.y)};
    return r;
}

// The pixels of a rendered text that show (alpha above a quarter), within its first w × h.
bool inkOf(SDL_Surface* s, int w, int h, int& x0, int& y0, int& x1, int& y1) {
    x0 = w, y0 = h, x1 = -1, y1 = -1;
    if (SDL_LockSurface(s) != 0) return false;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) > 64) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    SDL_UnlockSurface(s);
    return x1 >= 0;
}

}  // namespace

DrawnText Typesetter::drawn(const DrawQuad& q, bool ink) {
    const Object& o = *q.object;
    Vec2 size = quadSize(q);
    std::string text = shownText(o);
    if (text.empty() || o.size.x <= 0) return {};
    float scale = size.x / o.size.x;
    Setting s = set(text, o.label ? o.label->font : "sans", (o.label ? o.label->size : 48) * scale, int(size.x),
                    int(size.y), kArabicLeast * scale);
    float w = std::min<float>(s.width, size.x), h = std::min<float>(s.height, size.y * kArabicLineRoom);
    auto corners = textCorners(q, w, h);
    DrawnText d{s.size, bounds(corners), {}};
    if (!ink) return d;
    if (SDL_Surface* r = render(s, o.label ? o.label->align : Align::Left)) {
        int x0, y0, x1, y1;
        if (inkOf(r, int(w), int(h), x0, y0, x1, y1)) {
            auto at = [&](float x, float y) {  // the rendered pixel's place in the quad; y runs down
                Vec2 u{x / w, 1 - y / h};
                const auto& c = corners;
                return Vec2{c[0].x + (c[1].x - c[0].x) * u.x + (c[3].x - c[0].x) * u.y,
                            c[0].y + (c[1].y - c[0].y) * u.x + (c[3].y - c[0].y) * u.y};
            };
            d.ink = bounds({at(x0, y1 + 1), at(x1 + 1, y1 + 1), at(x1 + 1, y0), at(x0, y0)});
        }
        SDL_FreeSurface(r);
    }
    return d;
}

std::map<const Object*, DrawnText> drawnTexts(Screen& screen, Typesetter& typesetter, bool ink) {
    std::map<const Object*, DrawnText> out;
    for (const DrawQuad& q : drawList(screen))
        if (q.fill == QuadFill::Label && q.object)
            if (DrawnText d = typesetter.drawn(q, ink); d.size > 0) out[q.object] = d;
    return out;
}

}  // namespace esma
