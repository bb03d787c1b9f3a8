// Pictures and sounds by name.

#include "engine/Resources.h"

#include <gtest/gtest.h>

#include "engine/Harness.h"

namespace esma {
namespace {

TEST(Resources, NamesThatCouldReachOutsideFindNothing) {
    test::FixtureRoot root;
    root.picture("Bead");
    test::Harness h(test::Fixture{{root.path()}, {}});
    ASSERT_TRUE(h.resources().picture("Bead"));
    for (const std::string& bad : std::vector<std::string>{"", "..", "../Bead", "Pictures/Bead", "..\\Bead", "Be\nad", std::string("Bead\0", 5),
                            "Bead\x7f", "/etc/passwd"}) {
        EXPECT_FALSE(h.resources().picture(bad)) << bad;
        EXPECT_FALSE(h.resources().sound(bad)) << bad;
        EXPECT_FALSE(h.resources().screenDesign(bad)) << bad;
    }
}

// The wheel and the board spell Names 19 and 85 differently; both find the one file,
// and each reads back its own spelling.
TEST(Resources, SpellingsThatDifferInCaseShareAFileAndKeepTheirNames) {
    test::FixtureRoot root;
    root.picture("19-El-Fettah_s");
    test::Harness h(test::Fixture{{root.path()}, {}});
    Picture board = h.resources().picture("19-El-Fettah_s");
    Picture wheel = h.resources().picture("19-El-fettah_s");
    ASSERT_TRUE(board);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(board.file, wheel.file);
    EXPECT_EQ(board.name, "19-El-Fettah_s");
    EXPECT_EQ(wheel.name, "19-El-fettah_s");
    EXPECT_FALSE(h.resources().picture("19-El-Fettah_"));
}

TEST(Resources, AMissingPictureIsAnEmptyHandleThatKeepsItsName) {
    test::Harness h(test::Fixture{{}, {}});
    Picture p = h.resources().picture("Yok");
    EXPECT_FALSE(p);
    EXPECT_EQ(p.name, "Yok");
    EXPECT_EQ(h.resources().pixels(p), nullptr);
}

}  // namespace
}  // namespace esma
