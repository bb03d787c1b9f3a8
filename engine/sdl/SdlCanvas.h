#pragma once
// Draws a frame's quads with SDL_RenderGeometry: into a window, or into a surface for
// a screenshot. Labels are shaped with SDL_ttf's HarfBuzz, Arabic right to left.

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/sdl/Typesetter.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Texture;
struct SDL_Surface;

namespace esma {

class Resources;

class SdlCanvas {
public:
    SdlCanvas(SDL_Renderer* renderer, Resources& resources, std::vector<std::string> fontDirs);
    // Pictures that show nothing are said once on stderr.
    void setDebug(bool on) { debug_ = on; }
    ~SdlCanvas();

    // Draws the screen in design pixels; offset shakes the picture when the phone would vibrate.
    void draw(Screen& screen, Vec2 offset = {});
    void draw(Screen& screen, const std::vector<DrawQuad>& list, Vec2 offset);
    // Sets the texts of a frame's labels ahead of its draw, for as long as `seconds`: false
    // while any is left. A draw that finds them set only draws.
    bool prepare(const std::vector<DrawQuad>& list, double seconds);

    // The bytes of the textures held now: those the last draw showed, and the spare ones.
    std::size_t heldBytes(bool spareOnly = false) const;

    // Font folders written as a search path: "a:b:c".
    static std::vector<std::string> fontPath(const std::string& folders);

    // A 1080 × 1920 PNG of the screen, drawn by the software renderer.
    static bool screenshot(Screen& screen, Resources& resources, const std::vector<std::string>& fontDirs,
                           const std::string& path, std::string& why);

private:
    // A texture the canvas holds: a picture's or a text's.
    struct Held {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        unsigned long long used = 0;  // the last draw that showed it
        float side = 0;               // a picture: the longest side it can be drawn at before it is made again
        std::size_t bytes() const { return std::size_t(width) * height * 4; }
    };
    void trim();
    template <class Map>
    void release(Map& held, unsigned long long before);
    void flush();
    struct Batch {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    Batch batch_;
    void diagnoseOnce(const std::string& picture, const std::string& why);
    SDL_Texture* pictureTexture(const Picture& p, float side);
    SDL_Texture* dotTexture();
    Held* text(const std::string& content, const std::string& font, float size, int wrapWidth, int maxHeight,
               Align align, float arabicLeast);
    void drawQuad(const DrawQuad& q, SDL_Texture* texture, Vec2 offset, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});
    Held* labelText(const DrawQuad& q, bool* placeholder = nullptr);
    void drawLabel(const DrawQuad& q, Vec2 offset);

    SDL_Renderer* renderer_;
    Resources& resources_;
    Typesetter typesetter_;
    std::map<const void*, Held> pictures_;
    SDL_Texture* dot_ = nullptr;
    std::map<std::string, Held> texts_;
    unsigned long long draws_ = 0;
    bool debug_ = false;
    std::set<std::string> told_;
    std::set<SDL_Texture*> opaque_;  // pictures without a see-through pixel
    bool grew_ = false;  // a texture was made in this draw
};

}  // namespace esma
