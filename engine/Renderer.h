#pragma once
// What a frame shows, as a list of quads in design pixels (y up), back to front: the world
// by depth, then the interface in tree order. Faces turned away and edge-on are left out.
// The SDL canvas draws the list; screenshots and the window draw the same one.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Screen.h"

namespace esma {

enum class QuadFill { Solid, Picture, Dot, Label };

struct DrawQuad {
    std::array<Vec2, 4> corners;  // bottom left, bottom right, top right, top left
    Color color;
    QuadFill fill = QuadFill::Solid;
    Picture picture;
    const Object* object = nullptr;  // the label's or input field's owner
    float depth = 0;
    float side = 0;  // its longer side in design pixels, as designed: turning it changes nothing
};

std::vector<DrawQuad> drawList(Screen& screen);

// A label as a frame draws it: the size its glyphs are set at once fitted to its box (design
// pixels), where its lines lie, and where its glyphs' pixels do (when asked for: empty if not).
struct DrawnText {
    int size = 0;
    ScreenRect box, ink;
};

// What a frame shows, as one number: two frames with the same signature look the same (the
// background, every quad's place, colour and picture, every label's text and look), so the
// window need not draw the second.
std::uint64_t frameSignature(const Screen& screen, const std::vector<DrawQuad>& list, Vec2 offset);

}  // namespace esma
