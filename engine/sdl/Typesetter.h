#pragma once
// Sets a label's text in its box as it is drawn: Arabic in its own face, shaped right to left;
// lines broken at spaces to the box's width; and a text too large for its box set smaller,
// step by step, until it fits. The canvas draws what this sets, and the runner's dump and the
// legibility checks read the size it settled on, so both see the same text.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Screen.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace esma {

// Arabic faces keep tall empty margins for stacked marks: their lines may outgrow the label's box.
constexpr float kArabicLineRoom = 1.5f;
// Arabic is set at this many design pixels at least, where Latin reads at 36: its letters are
// smaller at a size, and its marks finer.
constexpr float kArabicLeast = 40;

bool hasArabic(const std::string& text);

// What a label or an input field shows: its text, or the field's placeholder.
std::string shownText(const Object& o, bool* placeholder = nullptr);

class Typesetter {
public:
    explicit Typesetter(std::vector<std::string> fontDirs);
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    struct Setting {
        std::vector<std::string> lines;
        TTF_Font* font = nullptr;  // none when no face could be opened
        int size = 0;              // the pixels its glyphs are set at, after fitting
        int width = 0, height = 0;
    };
    // The text set at `size` pixels or less, to fit `width` × `height` pixels; Arabic at
    // `arabicLeast` pixels at least, as long as it fits.
    Setting set(const std::string& text, const std::string& family, float size, int width, int height,
                float arabicLeast = 0);
    // The setting's lines, white on clear, each aligned in the widest line's width; null if none.
    SDL_Surface* render(const Setting& setting, Align align);

    // What a label's quad shows once set, in the quad's pixels; with `ink`, also where its
    // glyphs' pixels lie (the text is rendered for it).
    DrawnText drawn(const DrawQuad& label, bool ink = false);

private:
    TTF_Font* font(const std::string& family, bool arabic, int size);
    TTF_Font* opened(const std::string& family, bool arabic, int size);
    TTF_Font* sized(TTF_Font* font, int size);
    std::string fontFile(const std::string& family, bool arabic) const;
    void lines(TTF_Font* font, const std::string& text, int width, Setting& setting) const;

    std::vector<std::string> fontDirs_;
    std::map<std::string, TTF_Font*> fonts_;  // by face: none where its file could not be opened
    std::map<TTF_Font*, int> sizes_;           // the pixels each is set at now
    std::vector<void*> files_;                 // the faces' files, read whole, as long as they are open
};

// Where text of `width` × `height` pixels lies in a label's quad, by the label's alignment:
// the quad's four corners, as DrawQuad orders them.
std::array<Vec2, 4> textCorners(const DrawQuad& label, float width, float height);

// Every label the screen draws now, as drawn.
std::map<const Object*, DrawnText> drawnTexts(Screen& screen, Typesetter& typesetter, bool ink = false);

// The quad's width and height in its own pixels.
Vec2 quadSize(const DrawQuad& q);

}  // namespace esma
