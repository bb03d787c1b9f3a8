// Every button a finger has to hit is at least 144 design pixels (about 48 at 360 wide, a
// finger's width) in its smaller side, on every screen in every language, as a user finds it.
// The honeycombs' cells are the exception: 99 of them share one screen.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Harness.h"
#include "names/Languages.h"

namespace esma {
namespace {

constexpr float kSmallest = 144;

const char* const kShared[] = {"Tesbih", "TesbihSecmeDeneme", "Petek", "Ayarlar", "Sayac", "Simit", "KolayTest",
                               "OrtaTest", "ZorTest", "Taslizemin", "Ilerleme", "Tekrar", "Alistirma", "ilkdilsayfasi"};

TEST(TouchTargets, EveryButtonIsAFingerWide) {
    for (const names::Language& l : names::kLanguages)
        for (const char* screen : kShared) {
            SCOPED_TRACE(std::string(screen) + " in " + l.id);
            test::Harness h;
            h.store().setInt("Lang", l.code);
            h.store().setInt("FirstLaunch", 1);
            h.open(screen);
            h.frames(2);
            h.screen().search([&](Object& o) {
                if (!o.interface || !o.button || o.button->operations.empty() || !o.activeInTree()) return false;
                if (std::fabs(h.engine().host().right(&o).x) < 0.5f) return false;
                if (o.tag == "Hucre" || o.tag == "Petek") return false;
                const float side = std::min(o.size.x, o.size.y);
                EXPECT_GE(side, kSmallest) << o.name << " is " << o.size.x << " × " << o.size.y;
                return false;
            });
        }
}

}  // namespace
}  // namespace esma
