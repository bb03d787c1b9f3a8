// Hiding and showing what a screen shows only at times: a mark hidden inside a panel stays
// hidden when the panel shows again, and shows when it is shown, wherever the panel stands.

#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Kodlar/Ortak.h"
#include "engine/Harness.h"

namespace esma {
namespace {

TEST(Goster, AMarkHiddenInAHiddenPanelStaysHiddenWhenThePanelShows) {
    test::FixtureRoot root;
    root.screen("Panels", R"({"objects": [{"name": "Panel", "interface": true, "position": [540, 960],
        "size": [400, 400], "image": {}, "children": [{"name": "Mark", "size": [100, 100], "image": {}}]}]})");
    test::Harness h(test::Fixture{{root.path()}, {}});
    h.open("Panels");
    ScreenHost& host = h.engine().host();
    Object* panel = h.find("Panel");
    Object* mark = h.find("Panel/Mark");
    auto shown = [&](Object* o) { return std::fabs(host.right(o).x) > 0.5f; };

    goster(host, panel, false);
    goster(host, mark, false);  // hidden while its panel is
    goster(host, panel, true);
    EXPECT_TRUE(shown(panel));
    EXPECT_FALSE(shown(mark)) << "the mark stays hidden";
    goster(host, mark, true);
    EXPECT_TRUE(shown(mark));
    goster(host, panel, false);
    EXPECT_FALSE(shown(mark)) << "a hidden panel hides what is in it";
}

}  // namespace
}  // namespace esma
