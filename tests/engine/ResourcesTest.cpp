// Pictures and sounds by name.

#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

// The browser fetches its sounds after the first screen: those its folder's .arriving names are
// known from the start, under the path they will have.
TEST(Resources, SoundsOnTheirWayAreKnownByName) {
    test::FixtureRoot root;
    root.sound("Here");
    std::ofstream(root.path() + "/Resources/Sounds/.arriving") << "Coming.ogg\nHere.wav\n../Outside.ogg\n";
    test::Harness h(test::Fixture{{root.path()}, {}});
    Sound coming = h.resources().sound("Coming");
    ASSERT_TRUE(coming);
    EXPECT_EQ(coming.file->path, root.path() + "/Resources/Sounds/Coming.ogg");
    EXPECT_EQ(h.resources().sound("Here").file->path, root.path() + "/Resources/Sounds/Here.wav");
    EXPECT_FALSE(h.resources().sound("../Outside"));
    EXPECT_FALSE(h.resources().sound("Outside"));
}

// So are most pictures, in a package of their own: known by name from the start, read by
// nothing until they have come (a draw or a hit test before then gives up nothing for good),
// and read as any other once they have. One that is there already is simply there.
TEST(Resources, PicturesOnTheirWayAreReadOnceTheyHaveCome) {
    test::FixtureRoot root;
    root.picture("Here");
    std::ofstream(root.path() + "/Resources/Pictures/.arriving") << "Coming.png\nHere.png\n../Outside.png\n";
    test::Harness h(test::Fixture{{root.path()}, {}});
    Resources& r = h.resources();
    Picture coming = r.picture("Coming");
    ASSERT_TRUE(coming);
    EXPECT_EQ(coming.file->path, root.path() + "/Resources/Pictures/Coming.png");
    EXPECT_NE(r.pixels(r.picture("Here")), nullptr);
    EXPECT_FALSE(r.picture("Outside"));

    bool reduced = false;
    EXPECT_EQ(r.pixels(coming), nullptr);
    EXPECT_EQ(r.alpha(coming), nullptr);
    root.picture("Coming", 16);  // in the files, but not yet said to have come
    EXPECT_FALSE(r.pixelsToDraw(coming, 16, reduced));
    r.picturesArrived();
    ASSERT_NE(r.pixels(coming), nullptr);
    EXPECT_EQ(r.pixels(coming)->width, 16);
    EXPECT_TRUE(r.pixelsToDraw(coming, 16, reduced));
    EXPECT_NE(r.alpha(coming), nullptr);
}

// A picture drawn small is read from its half-size copy; a larger draw, a draw of no known
// size, or a copy whose picture another root replaced, read the whole picture.
TEST(Resources, APictureDrawnSmallIsReadFromItsHalfSizeCopy) {
    test::FixtureRoot root, later;
    std::filesystem::create_directories(root.path() + "/Resources/Pictures/Half");
    for (const char* name : {"Name", "Replaced"}) {
        root.picture(name, 64);
        root.picture(std::string("Half/") + name, 32);
    }
    later.picture("Replaced", 48);
    test::Harness h(test::Fixture{{root.path(), later.path()}, {}});
    struct Case {
        const char* picture;
        float side;
        int width;
        bool reduced;
    } cases[] = {{"Name", 20, 32, true}, {"Name", 32, 32, true}, {"Name", 33, 64, false},
                 {"Name", 0, 64, false}, {"Name", 20, 32, true}, {"Replaced", 20, 48, false}};
    for (const Case& c : cases) {
        bool reduced = !c.reduced;
        auto px = h.resources().pixelsToDraw(h.resources().picture(c.picture), c.side, reduced);
        ASSERT_TRUE(px) << c.picture;
        EXPECT_EQ(px->width, c.width) << c.picture << " at " << c.side;
        EXPECT_EQ(reduced, c.reduced) << c.picture << " at " << c.side;
    }
    bool reduced = true;
    EXPECT_FALSE(h.resources().pixelsToDraw(h.resources().picture("Yok"), 20, reduced));
    EXPECT_FALSE(reduced);
}

}  // namespace
}  // namespace esma
