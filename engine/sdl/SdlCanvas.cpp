#include "engine/sdl/SdlCanvas.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <new>
#include <set>
#include <sstream>
#include <vector>

#include "engine/Resources.h"
#include "engine/sdl/Typesetter.h"

namespace esma {

namespace {

SDL_Color sdlColor(Color c) {
    auto b = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Vec2 lerp2(const std::array<Vec2, 4>& c, float u, float v) {
    return {c[0].x + (c[1].x - c[0].x) * u + (c[3].x - c[0].x) * v, c[0].y + (c[1].y - c[0].y) * u + (c[3].y - c[0].y) * v};
}

float distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

constexpr std::size_t kSpareTextureBytes = 4u << 20;

// A picture without a see-through pixel is drawn without blending.
bool opaquePixels(const PixelImage& px) {
    for (size_t i = 3; i < px.rgba.size(); i += 4)
        if (px.rgba[i] != 255) return false;
    return true;
}
constexpr float kTextureHeadroom = 1.25f;  // a scaled-down texture is this much larger than its quad

// Released textures leave holes all through glibc's heap, between the renderer's own small
// allocations; unless the free pages go back, a long slideshow grows by every Name it shows.
void giveBackFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool offScreen(const DrawQuad& q, Vec2 offset) {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Vec2& c : q.corners) {
        left = std::min(left, c.x + offset.x);
        right = std::max(right, c.x + offset.x);
        bottom = std::min(bottom, c.y - offset.y);
        top = std::max(top, c.y - offset.y);
    }
    return right < 0 || left > kDesignWidth || top < 0 || bottom > kDesignHeight;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, Resources& resources, std::vector<std::string> fontDirs)
    : renderer_(renderer), resources_(resources), typesetter_(std::move(fontDirs)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() {
    for (auto& [k, t] : pictures_) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    SDL_DestroyTexture(dot_);
}

void SdlCanvas::draw(Screen& screen, Vec2 offset) { draw(screen, drawList(screen), offset); }

// Cleared with the screen's own background, so the bars beside a letterboxed screen are the
// screen's colour too; quads wholly off the screen are not sent.
void SdlCanvas::draw(Screen& screen, const std::vector<DrawQuad>& list, Vec2 offset) {
    ++draws_;
    SDL_Color bg = sdlColor(screen.camera.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    for (const DrawQuad& q : list) {
        if (offScreen(q, offset)) continue;
        switch (q.fill) {
            case QuadFill::Solid: drawQuad(q, nullptr, offset); break;
            case QuadFill::Picture: drawQuad(q, pictureTexture(q.picture, q.side), offset); break;
            case QuadFill::Dot: drawQuad(q, dotTexture(), offset); break;
            case QuadFill::Label: drawLabel(q, offset); break;
        }
    }
    flush();
    if (grew_) trim();
}

// Textures the last draw did not show are kept within a small budget, the least recently shown
// let go first: a slideshow or a walk through every screen ends where it began.
void SdlCanvas::trim() {
    grew_ = false;
    std::vector<std::pair<unsigned long long, std::size_t>> spare;  // when last shown, bytes
    for (const auto& [key, t] : pictures_)
        if (t.used != draws_) spare.push_back({t.used, t.bytes()});
    for (const auto& [key, t] : texts_)
        if (t.used != draws_) spare.push_back({t.used, t.bytes()});
    std::sort(spare.begin(), spare.end(), std::greater<>());
    std::size_t kept = 0;
    for (const auto& [used, bytes] : spare)
        if ((kept += bytes) > kSpareTextureBytes) {
            release(pictures_, used + 1);
            release(texts_, used + 1);
            giveBackFreedPages();
            return;
        }
}

// Lets go of every texture last shown before the given draw.
template <class Map>
void SdlCanvas::release(Map& held, unsigned long long before) {
    for (auto it = held.begin(); it != held.end();) {
        if (it->second.used >= before) {
            ++it;
            continue;
        }
        opaque_.erase(it->second.texture);
        SDL_DestroyTexture(it->second.texture);
        it = held.erase(it);
    }
}

std::size_t SdlCanvas::heldBytes(bool spareOnly) const {
    std::size_t total = 0;
    for (const auto& [key, t] : pictures_)
        if (!spareOnly || t.used != draws_) total += t.bytes();
    for (const auto& [key, t] : texts_)
        if (!spareOnly || t.used != draws_) total += t.bytes();
    return total;
}

// Large quads go out as a grid of small ones: the software renderer's triangle setup loses
// texture precision over big triangles, and screenshots must look like the window.
void SdlCanvas::drawQuad(const DrawQuad& q, SDL_Texture* texture, Vec2 offset, Vec2 uv0, Vec2 uv1) {
    if (q.fill == QuadFill::Picture && !texture) return;
    SDL_Color c = sdlColor(q.color);
    float side = std::max(distance(q.corners[0], q.corners[1]), distance(q.corners[0], q.corners[3]));
    int n = texture ? std::clamp(int(std::ceil(side / 192.0f)), 1, 12) : 1;
    // Opaque colour over an opaque picture, or over nothing, need not be blended.
    const bool opaque = c.a == 255 && (!texture || opaque_.count(texture));
    if (!batch_.vertices.empty() && (batch_.texture != texture || batch_.opaque != opaque)) flush();
    batch_.texture = texture;
    batch_.opaque = opaque;
    std::vector<SDL_Vertex>& v = batch_.vertices;
    const int first = int(v.size());
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            float u = float(i) / n, w = float(j) / n;  // w runs bottom to top
            Vec2 p = lerp2(q.corners, u, w);
            v.push_back({{p.x + offset.x, kDesignHeight - p.y + offset.y}, c,
                         {uv0.x + (uv1.x - uv0.x) * u, uv1.y + (uv0.y - uv1.y) * w}});
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            int a = first + j * (n + 1) + i, b = a + 1, d = a + n + 1, e = d + 1;
            batch_.indices.insert(batch_.indices.end(), {a, b, e, a, e, d});
        }
}

// Quads in a row with the same texture and blending go out in one call: a screen of particles
// or of Names is a few calls, not hundreds.
void SdlCanvas::flush() {
    Batch& b = batch_;
    if (b.vertices.empty()) return;
    if (b.opaque && b.texture) SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_NONE);
    if (b.opaque && !b.texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, b.texture, b.vertices.data(), int(b.vertices.size()), b.indices.data(),
                       int(b.indices.size()));
    if (b.opaque && b.texture) SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
    if (b.opaque && !b.texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    b.vertices.clear();
    b.indices.clear();
}

// A picture becomes a texture near the size it is drawn at: one far larger than its quad is
// scaled down first (a Name drawn at 300 pixels needs no 720-pixel texture), and made again,
// larger, if it is later drawn larger.
SDL_Texture* SdlCanvas::pictureTexture(const Picture& p, float side) {
    auto it = pictures_.find(p.file.get());
    if (it != pictures_.end() && side <= it->second.side) {
        it->second.used = draws_;
        return it->second.texture;
    }
    if (it != pictures_.end()) {
        flush();  // the batch may still draw the old one
        opaque_.erase(it->second.texture);
        SDL_DestroyTexture(it->second.texture);
        pictures_.erase(it);
    }
    Held made{nullptr, 0, 0, draws_, std::numeric_limits<float>::max()};
    bool reduced = false;
    if (const std::optional<PixelImage> decoded = resources_.pixelsToDraw(p, side, reduced)) {
        const PixelImage* px = &*decoded;
        if (reduced) made.side = float(std::max(px->width, px->height));  // too small for a larger draw
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(px->rgba.data()), px->width,
                                                            px->height, 32, px->width * 4, SDL_PIXELFORMAT_ABGR8888);
        const int longest = std::max(px->width, px->height);
        if (s && longest > 2 * side && side > 0) {
            float k = std::max(16.0f, std::ceil(side * kTextureHeadroom)) / float(longest);
            SDL_Surface* smaller = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, int(std::lround(px->width * k))),
                                                                  std::max(1, int(std::lround(px->height * k))), 32,
                                                                  SDL_PIXELFORMAT_ABGR8888);
            if (smaller && SDL_SoftStretchLinear(s, nullptr, smaller, nullptr) == 0) {
                SDL_FreeSurface(s);
                s = smaller;
                made.side = float(std::max(smaller->w, smaller->h));
            } else {
                SDL_FreeSurface(smaller);
            }
        }
        if (s) {
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
            made.texture = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            if (made.texture && opaquePixels(*px)) opaque_.insert(made.texture);
            made.width = s->w;
            made.height = s->h;
            SDL_FreeSurface(s);
        }
        if (!made.texture) diagnoseOnce(p.name, SDL_GetError());
        // The texture holds the picture now; the hit test decodes again if it ever needs to.
        resources_.forgetPixels(p);
    } else if (p.file && p.file->arriving) {
        return nullptr;  // drawn once it has come: nothing is kept for it meanwhile
    } else {
        diagnoseOnce(p.name, "it cannot be decoded");
    }
    pictures_[p.file.get()] = made;
    grew_ = true;
    return made.texture;
}

void SdlCanvas::diagnoseOnce(const std::string& picture, const std::string& why) {
    if (debug_ && told_.insert(picture).second) std::cerr << "esma: the picture '" << picture << "' shows nothing: " << why << "\n";
}

// A soft round spot for particles that have no picture of their own.
SDL_Texture* SdlCanvas::dotTexture() {
    if (dot_) return dot_;
    const int n = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) / (n / 2.0f);
            float a = std::clamp(1 - d, 0.0f, 1.0f);
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, Uint8(a * a * 255));
        }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    dot_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    return dot_;
}

SdlCanvas::Held* SdlCanvas::text(const std::string& content, const std::string& family, float size,
                                 int wrapWidth, int maxHeight, Align align, float arabicLeast) {
    std::string key = family + "|" + std::to_string(int(size)) + "|" + std::to_string(int(arabicLeast)) + "|" +
                      std::to_string(wrapWidth) + "|" + std::to_string(maxHeight) + "|" + std::to_string(int(align)) +
                      "|" + content;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.used = draws_;
        return &it->second;
    }
    grew_ = true;
    Held t;
    Typesetter::Setting set = typesetter_.set(content, family, size, wrapWidth, maxHeight, arabicLeast);
    if (SDL_Surface* s = typesetter_.render(set, align)) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        t = {SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, draws_, 0};
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    return &(texts_[key] = t);
}

bool SdlCanvas::prepare(const std::vector<DrawQuad>& list, double seconds) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget = Uint64(seconds * double(SDL_GetPerformanceFrequency()));
    bool setOne = false;  // each call sets one at least, however short its time
    for (const DrawQuad& q : list) {
        if (q.fill != QuadFill::Label || offScreen(q, {})) continue;
        if (setOne && SDL_GetPerformanceCounter() - start > budget) return false;
        const std::size_t before = texts_.size();
        labelText(q);  // a text already set is found, not set again
        setOne = setOne || texts_.size() != before;
    }
    return true;
}

// A label's text as a texture, set in its font at the size it is drawn; none for an empty label.
SdlCanvas::Held* SdlCanvas::labelText(const DrawQuad& q, bool* placeholder) {
    const Object& o = *q.object;
    std::string content = shownText(o, placeholder);
    if (content.empty() || o.size.x <= 0) return nullptr;
    Vec2 size = quadSize(q);
    float scale = size.x / o.size.x;
    Align align = o.label ? o.label->align : Align::Left;
    return text(content, o.label ? o.label->font : "sans", (o.label ? o.label->size : 48) * scale, int(size.x),
                int(size.y), align, kArabicLeast * scale);
}

void SdlCanvas::drawLabel(const DrawQuad& q, Vec2 offset) {
    bool placeholder = false;
    Held* t = labelText(q, &placeholder);
    if (!t || !t->texture) return;
    Color color = q.color;
    if (placeholder) color.a *= 0.5f;
    Vec2 size = quadSize(q);
    float w = std::min<float>(t->width, size.x), h = std::min<float>(t->height, size.y * kArabicLineRoom);
    DrawQuad box = q;
    box.fill = QuadFill::Picture;
    box.color = color;
    box.corners = textCorners(q, w, h);
    drawQuad(box, t->texture, offset, {0, 0}, {w / t->width, h / t->height});
}

std::vector<std::string> SdlCanvas::fontPath(const std::string& folders) {
    std::vector<std::string> out;
    std::istringstream in(folders);
    for (std::string d; std::getline(in, d, ':');)
        if (!d.empty()) out.push_back(d);
    return out;
}

namespace {

// A PNG made in memory: SDL_image pays no heed to what its writes return, so it is written to
// the file afterwards, where every step can be checked.
struct PngBytes {
    std::vector<unsigned char> bytes;
    size_t at = 0;

    static PngBytes& of(SDL_RWops* rw) { return *static_cast<PngBytes*>(rw->hidden.unknown.data1); }
    static size_t write(SDL_RWops* rw, const void* from, size_t size, size_t count) {
        PngBytes& b = of(rw);
        if (size == 0 || count == 0 || count > std::numeric_limits<size_t>::max() / size) return 0;
        const size_t n = size * count;
        try {
            if (b.at + n > b.bytes.size()) b.bytes.resize(b.at + n);
        } catch (const std::bad_alloc&) {  // never through the C library's frames
            return 0;
        }
        std::memcpy(b.bytes.data() + b.at, from, n);
        b.at += n;
        return count;
    }
    static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
        PngBytes& b = of(rw);
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(b.at) : Sint64(b.bytes.size());
        if (base + offset < 0) return SDL_SetError("seek before the start of a PNG");
        b.at = size_t(base + offset);
        return Sint64(b.at);
    }
    static Sint64 size(SDL_RWops* rw) { return Sint64(of(rw).bytes.size()); }
    static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

// The reason a write failed: the system's, where it gave one, which says more than SDL's.
std::string writeError() { return errno ? std::strerror(errno) : SDL_GetError(); }

bool writePng(SDL_Surface* surface, const std::string& path, std::string& why) {
    PngBytes png;
    SDL_RWops* memory = SDL_AllocRW();
    if (!memory) {
        why = SDL_GetError();
        return false;
    }
    memory->type = SDL_RWOPS_UNKNOWN;
    memory->hidden.unknown.data1 = &png;
    memory->write = PngBytes::write;
    memory->seek = PngBytes::seek;
    memory->size = PngBytes::size;
    memory->read = PngBytes::read;
    memory->close = PngBytes::close;
    const bool made = IMG_SavePNG_RW(surface, memory, 1) == 0;
    if (!made || png.bytes.empty()) {
        why = SDL_GetError();
        return false;
    }
    errno = 0;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) {
        why = SDL_GetError();
        return false;
    }
    bool whole = SDL_RWwrite(file, png.bytes.data(), 1, png.bytes.size()) == png.bytes.size();
    if (!whole) why = writeError();
    errno = 0;
    // Closing writes what the file's buffer still holds: a full disk may show only here.
    if (SDL_RWclose(file) != 0 && whole) {
        whole = false;
        why = writeError();
    }
    return whole;
}

}  // namespace

bool SdlCanvas::screenshot(Screen& screen, Resources& resources, const std::vector<std::string>& fontDirs,
                           const std::string& path, std::string& why) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(kDesignWidth), int(kDesignHeight), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        why = SDL_GetError();
        return false;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    bool ok = r != nullptr;
    if (ok) {
        {
            SdlCanvas canvas(r, resources, fontDirs);
            canvas.draw(screen);
            SDL_RenderPresent(r);
        }
        SDL_DestroyRenderer(r);
    }
    if (!ok) why = SDL_GetError();
    ok = ok && writePng(surface, path, why);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace esma
