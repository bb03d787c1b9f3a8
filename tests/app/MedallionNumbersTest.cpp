// A Name's number on its medallion reads at a glance where the screens show it smallest with
// nothing else to tell it: on the wheel's slots, where it is the only sign of a Name's number,
// and on the board's large picture. Each is set at 30 design pixels or more for every Name, as
// the screens' own designs size the pictures.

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

TEST(MedallionNumbers, AreDrawnAtThirtyDesignPixelsOnTheWheelAndTheBoard) {
    const float wheel = shownWidth("Simit", "Cark/Slot1"), board = shownWidth("Petek", "Resim");
    ASSERT_GT(wheel, 100) << "the wheel shows its slots";
    ASSERT_GT(board, 100) << "the board shows its picture";
    art::Fonts fonts(test::fonts());
    for (const names::Entry& n : names::catalogue()) {
        EXPECT_GE(art::wheelNumberSize(fonts, n) * wheel / 320, 30) << n.name << " on the wheel";
        EXPECT_GE(art::boardNumberSize(fonts, n) * board / 720, 30) << n.name << " on the board";
    }
}

}  // namespace
}  // namespace esma
