// Nothing a user sees lies on something else unless the design puts it there (a label on its
// own button), and nothing is cut by the screen's edge: in every state of every screen, in
// every language, the glyphs of each visible text and the face of each visible button.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Harness.h"
#include "engine/sdl/Typesetter.h"
#include "names/Languages.h"
#include "support/ScreenStates.h"

namespace esma {
namespace {

struct Shown {
    const Object* object;
    ScreenRect rect;
    bool text;
};

float overlap(const ScreenRect& a, const ScreenRect& b) {
    float w = std::min(a.right, b.right) - std::max(a.left, b.left);
    float h = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    return w > 0 && h > 0 ? std::min(w, h) : 0;
}

bool within(const Object* inner, const Object* outer) {
    for (const Object* o = inner; o; o = o->parent())
        if (o == outer) return true;
    return false;
}

// A text on a button of its own: inside it in the tree, or set beside it under one parent and
// drawn within it.
bool labelOf(const Shown& text, const Shown& button) {
    if (within(text.object, button.object)) return true;
    const Object* parent = button.object->parent();
    const ScreenRect& t = text.rect;
    const ScreenRect& b = button.rect;
    return parent && within(text.object, parent) && t.left >= b.left - 1 && t.right <= b.right + 1 &&
           t.bottom >= b.bottom - 1 && t.top <= b.top + 1;
}

bool onScreen(const ScreenRect& r) {
    return r.right > 0 && r.left < kDesignWidth && r.top > 0 && r.bottom < kDesignHeight;
}

bool cut(const ScreenRect& r) {
    return r.left < -1 || r.right > kDesignWidth + 1 || r.bottom < -1 || r.top > kDesignHeight + 1;
}

std::vector<Shown> shown(test::Harness& h) {
    std::vector<Shown> out;
    Typesetter typesetter(test::fonts());
    for (const auto& [o, d] : drawnTexts(h.screen(), typesetter, true))
        if (onScreen(d.ink)) out.push_back({o, d.ink, true});
    h.screen().search([&](Object& o) {
        if (!o.interface || !o.button || o.button->operations.empty() || !o.activeInTree()) return false;
        if (std::fabs(h.engine().host().right(&o).x) < 0.5f) return false;  // turned away: not shown
        if (auto r = h.screen().rectOnScreen(o); r && onScreen(*r)) out.push_back({&o, *r, false});
        return false;
    });
    return out;
}

// Panels a screen lays over itself on purpose, hiding what lies under them: the hint bubbles,
// the recall tests' range and resume panels and their summary.
const char* const kOverlays[] = {"Aralik", "Surdur", "Ozet"};

bool inOverlay(const Object* o) {
    for (; o; o = o->parent()) {
        if (std::find(std::begin(kOverlays), std::end(kOverlays), o->name) != std::end(kOverlays)) return true;
        for (const names::Language& l : names::kLanguages)
            if (o->tag == l.hintTag) return true;
    }
    return false;
}

// What no panel may cover: the way back, the sound and the screen's title.
bool keptClear(const Object* o) { return o->name == "Geri" || o->name == "Hoparlor" || o->name == "Baslik"; }

// The honeycombs' cells are hexagons: their rectangles overlap where the cells interlock.
bool cell(const Object* o) { return o->tag == "Hucre" || o->tag == "Petek"; }

// Whether the two may lie on one another as the design has them.
bool layered(const Shown& a, const Shown& b) {
    if (!a.text && !b.text && (within(a.object, b.object) || within(b.object, a.object))) return true;
    if (!a.text && !b.text && cell(a.object) && cell(b.object)) return true;
    if (a.text != b.text && labelOf(a.text ? a : b, a.text ? b : a)) return true;
    const bool overA = inOverlay(a.object), overB = inOverlay(b.object);
    return overA != overB && !keptClear(overA ? b.object : a.object);
}

std::string what(const Shown& s) {
    return s.object->path() + (s.text ? " \"" + shownText(*s.object) + "\"" : " (button)");
}

TEST(Overlap, NothingShownLiesOnAnotherOrOverTheEdge) {
    test::onEveryState([](test::Harness& h, const test::ScreenState&, const names::Language&) {
        const auto all = shown(h);
        for (size_t i = 0; i < all.size(); ++i) {
            const Shown& a = all[i];
            EXPECT_FALSE(cut(a.rect)) << what(a) << " is cut by the screen's edge";
            for (size_t j = i + 1; j < all.size(); ++j) {
                const Shown& b = all[j];
                if (layered(a, b)) continue;
                EXPECT_LT(overlap(a.rect, b.rect), 2.0f) << what(a) << " and " << what(b) << " overlap";
            }
        }
    });
}

}  // namespace
}  // namespace esma
