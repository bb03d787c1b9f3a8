// A Name's number on its medallion reads at a glance wherever a screen shows the medallion: on
// the wheel's slots, where it is the only sign of a Name's number, on the drum's rows, on the
// board's large picture and on the picker's pages. Each is set at 30 design pixels or more for
// every Name, as the screens' own designs size the pictures.

#include <gtest/gtest.h>

#include "app/Artwork.h"
#include "engine/Harness.h"
#include "names/Catalogue.h"

namespace esma {
namespace {

// How wide the screen draws the object, in design pixels.
float shownWidth(const std::string& screen, const std::string& path) {
    test::Harness h;
    h.store().setInt("FirstLaunch", 1);
    h.open(screen);
    h.frames(2);
    Object* o = h.find(path);
    if (!o) return 0;
    auto r = h.screen().rectOnScreen(*o);
    return r ? r->right - r->left : 0;
}

TEST(MedallionNumbers, AreDrawnAtThirtyDesignPixelsWhereverAMedallionIsShown) {
    struct Place { const char *screen, *path; bool wheelPicture; };
    const Place places[] = {
        {"Simit", "Cark/Slot1", true},
        {"Taslizemin", "Tambur/Satir1/Esma1", true},
        {"Petek", "Resim", false},
        {"TesbihSecmeDeneme", "Sayfalar/1-Allah", false},
    };
    art::Fonts fonts(test::fonts());
    for (const Place& p : places) {
        const float shown = shownWidth(p.screen, p.path);
        ASSERT_GT(shown, 100) << p.screen << " shows " << p.path;
        for (const names::Entry& n : names::catalogue()) {
            const float size = p.wheelPicture ? art::wheelNumberSize(fonts, n) * shown / 320
                                              : art::boardNumberSize(fonts, n) * shown / 720;
            EXPECT_GE(size, 30) << n.name << " on " << p.screen;
        }
    }
}

}  // namespace
}  // namespace esma
