// The help bubbles of a first visit, in every language: each lies whole on the screen, apart
// from the others, and off the way back, the sound button and the screen's title, which a
// reader still needs to see while the bubbles explain the rest.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Kodlar/Settings.h"
#include "engine/Harness.h"
#include "engine/sdl/Typesetter.h"
#include "names/Languages.h"

namespace esma {
namespace {

struct Part {
    std::string name;
    ScreenRect rect;
};

bool apart(const ScreenRect& a, const ScreenRect& b) {
    return a.right <= b.left + 1 || b.right <= a.left + 1 || a.top <= b.bottom + 1 || b.top <= a.bottom + 1;
}

bool whole(const ScreenRect& r) { return r.left >= 0 && r.bottom >= 0 && r.right <= kDesignWidth && r.top <= kDesignHeight; }

// The bubbles the user's language shows, facing the viewer.
std::vector<Part> bubbles(test::Harness& h, const names::Language& l) {
    std::vector<Part> out;
    h.screen().search([&](Object& o) {
        if (o.tag == l.hintTag && o.right().x > 0.999f)
            if (auto r = h.screen().rectOnScreen(o)) out.push_back({o.name, *r});
        return false;
    });
    return out;
}

// The back and sound buttons as they stand, and the title where its letters are.
std::vector<Part> keptClear(test::Harness& h) {
    std::vector<Part> out;
    for (const char* name : {"Geri", "Hoparlor"})
        if (Object* o = h.find(name))
            if (auto r = h.screen().rectOnScreen(*o)) out.push_back({name, *r});
    Typesetter typesetter(test::fonts());
    for (const auto& [o, drawn] : drawnTexts(h.screen(), typesetter, true))
        if (o->path() == "Baslik") out.push_back({"Baslik", drawn.ink});
    return out;
}

TEST(HintBubbles, OnAFirstVisitEachLiesWholeApartAndOffTheTopBar) {
    for (const settings::HintKeys& screen : settings::kHintScreens)
        for (const names::Language& l : names::kLanguages) {
            SCOPED_TRACE(std::string(screen.screen()) + " in " + l.id);
            test::Harness h;
            h.store().setInt("Lang", l.code);
            h.store().setInt("FirstLaunch", 1);
            h.open(screen.screen());
            h.frames(2);
            const auto shown = bubbles(h, l);
            EXPECT_GE(shown.size(), 3u) << "the first visit shows the bubbles";
            const auto clear = keptClear(h);
            for (size_t i = 0; i < shown.size(); ++i) {
                const Part& b = shown[i];
                EXPECT_TRUE(whole(b.rect)) << b.name << " is cut by the screen's edge";
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_TRUE(apart(b.rect, shown[j].rect)) << b.name << " lies on " << shown[j].name;
                for (const Part& c : clear) EXPECT_TRUE(apart(b.rect, c.rect)) << b.name << " covers " << c.name;
            }
        }
}

}  // namespace
}  // namespace esma
