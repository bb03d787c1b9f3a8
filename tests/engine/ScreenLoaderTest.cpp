// Screen designs: every design of the app loads, and a faulty one says where it is wrong.

#include "engine/ScreenLoader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Harness.h"

namespace esma {
namespace {

// A component of the fixture's own, with a field of each kind the faults need.
struct Probe : Component {
    // Filled in a design by the name of an object, so a name that matches nothing has to be
    // reported: the fieldType case gives "Nowhere".
    Object* target = nullptr;
    // Carries the range check on numeric fields: hugeField sets 1e20 and must hear the limits,
    // -1e9 to 1e9.
    float speed = 0;
    // Empty because the designs only need a name to bind. Probe.go on a screen without a Probe
    // fails for the missing component, while Probe.geri on a screen that has one fails for the
    // operation.
    void go() {}
};

// The loader over fixture designs and the Probe alone.
struct LoaderRoot : test::FixtureRoot {
    LoaderRoot() {
        picture("Bead");
        // The label has two placeholders, so a screen on this layout must get a value for both
        // title and language. The layoutString case gives title alone and is refused for the lack
        // of 'language'.
        layout("Menu", R"({"templates": {"Title": {"interface": true, "size": [10, 10],
                           "label": {"text": "{title} · {language}"}}}, "objects": [{"use": "Title"}]})");
    }
};

// Built afresh by each test, so nothing registered in one, such as the texts callback, reaches
// another. Members are constructed in the order they are declared, and each needs the one above
// it; changing the order would hand out parts that do not exist yet.
struct LoaderWorld {
    LoaderRoot root;  // made before the harness scans it
    // The strings are the names a design uses; the member pointers tie them to the C++ side. A
    // name changed here makes the designs below fail with an unknown component, field or operation
    // instead of the fault they are about.
    test::Harness h{test::Fixture{{root.path()}, [](Registry& r) {
                                      r.add<Probe>("Probe").field("target", &Probe::target).field("speed", &Probe::speed).operation("go", &Probe::go);
                                  }}};
    // Last because it is made from the harness's registry, resources and host. Destruction runs
    // the other way, so the loader is gone before the harness is.
    ScreenLoader loader{h.registry(), h.resources(), h.engine().host()};
};

struct Fault {
    // Becomes the last part of the test's name through the lambda that closes the table, so it
    // must be unique there and, as GoogleTest requires, hold only letters, digits and underscores.
    const char* what;
    // The JSON text itself, passed straight to fromText; the path Broken.json given with it is
    // only there to be quoted in the error.
    const char* design;
    const char* message;  // part of the error, path included
};

// Has no members, since the body of the test makes its own LoaderWorld; it exists to give TEST_P
// its parameter type.
class DesignFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(DesignFaults, AreReportedWithFileAndPath) {
    LoaderWorld w;
    // A try block and not EXPECT_THROW, because the message is examined too. FAIL is reached only
    // when the design loads, and an exception of another type passes this catch and fails the test
    // in GoogleTest.
    try {
        w.loader.fromText("Broken", "Assets/Screens/Broken.json", GetParam().design);
        FAIL() << "loaded";
    } catch (const DesignError& e) {
        std::string said = e.what();
        EXPECT_NE(said.find("Assets/Screens/Broken.json"), std::string::npos) << said;
        // A search and not a comparison, so an entry may leave out the file name or the end of the
        // message: "number out of range" also matches when the number and its limits follow.
        EXPECT_NE(said.find(GetParam().message), std::string::npos) << said;
    }
}

// Paths count from 0: /objects/0/components/0/type is the type of the first object's first
// component. Some cases differ only in which check stops them. 1e999 does not fit a double and
// fails as JSON, while 1e30 is read and then found out of range. A ring radius of -2 is out of
// range, while 0 has a message of its own. 10001 copies break the limit on count; 10000 pass it,
// but with T and its two children they make 30000 objects, over the 20000 a screen may have.
INSTANTIATE_TEST_SUITE_P(
    Designs, DesignFaults,
    ::testing::Values(
        Fault{"json", R"({"objects": [)", "not valid JSON"},
        Fault{"component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
              "/objects/0/components/0/type: unknown component 'Nope'"},
        Fault{"field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"hiz": 2}}]}]})",
              "/objects/0/components/0/fields/hiz: unknown field 'hiz' of Probe"},
        Fault{"fieldType",
              R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"target": "Nowhere"}}]}]})",
              "/objects/0/components/0/fields/target: no object at 'Nowhere'"},
        Fault{"operation",
              R"({"objects": [{"name": "M", "components": [{"type": "Probe"}]},
                  {"name": "B", "interface": true, "button": {"binds": ["Probe.geri"]}}]})",
              "/objects/1/button/binds/0: unknown operation 'geri' of Probe"},
        Fault{"operationWithoutComponent",
              R"({"objects": [{"name": "B", "interface": true, "button": {"binds": ["Probe.go"]}}]})",
              "/objects/0/button/binds/0: no Probe on this screen"},
        Fault{"picture", R"({"objects": [{"name": "A", "interface": true, "image": {"picture": "Yok"}}]})",
              "/objects/0/image/picture: unknown picture 'Yok'"},
        Fault{"key", R"({"objects": [{"name": "A", "children": [{"name": "B", "positon": [1, 2]}]}]})",
              "/objects/0/children/0/positon: unknown key 'positon'"},
        Fault{"template", R"({"objects": [{"use": "Missing"}]})", "/objects/0/use: unknown template 'Missing'"},
        Fault{"layoutString", R"({"layout": "Menu", "strings": {"title": "Menü"}})", "no string 'language'"},
        Fault{"sound", R"({"objects": [{"name": "A", "sounds": ["1-Yok_ses"]}]})",
              "/objects/0/sounds/0: unknown sound '1-Yok_ses'"},
        // Wrong types, wherever they are.
        Fault{"interfaceType", R"({"objects": [{"name": "A", "interface": "yes"}]})",
              "/objects/0/interface: expected true or false"},
        Fault{"withType", R"({"templates": {"T": {"name": "{x}"}}, "objects": [{"use": "T", "with": "str"}]})",
              "/objects/0/with: expected values by name"},
        Fault{"valuesType", R"({"templates": {"T": {}}, "objects": [{"use": "T", "repeat": {"count": 2, "values": [1, 2]}}]})",
              "/objects/0/repeat/values: expected lists by name"},
        // A ring's members, and a ring with a grid's.
        Fault{"ringType", R"({"templates": {"T": {}}, "objects": [{"use": "T", "repeat": {"count": 2, "ring": 5}}]})",
              "/objects/0/repeat/ring: expected an object"},
        Fault{"ringKey", R"({"templates": {"T": {}},
                  "objects": [{"use": "T", "repeat": {"count": 2, "ring": {"radius": 1, "step": 10, "radus": 2}}}]})",
              "/objects/0/repeat/ring/radus: unknown key 'radus'"},
        Fault{"ringWithoutRadius", R"({"templates": {"T": {}},
                  "objects": [{"use": "T", "repeat": {"count": 2, "ring": {"step": 10}}}]})",
              "/objects/0/repeat/ring: a ring needs a radius"},
        Fault{"ringWithoutStep", R"({"templates": {"T": {}},
                  "objects": [{"use": "T", "repeat": {"count": 2, "ring": {"radius": 1}}}]})",
              "/objects/0/repeat/ring: a ring needs a step"},
        Fault{"ringRadiusZero", R"({"templates": {"T": {}},
                  "objects": [{"use": "T", "repeat": {"count": 2, "ring": {"radius": 0, "step": 10}}}]})",
              "/objects/0/repeat/ring/radius: expected a radius above 0"},
        Fault{"ringRadiusNegative", R"({"templates": {"T": {}},
                  "objects": [{"use": "T", "repeat": {"count": 2, "ring": {"radius": -2, "step": 10}}}]})",
              "/objects/0/repeat/ring/radius: number out of range"},
        Fault{"ringRadiusType", R"({"templates": {"T": {}},
                  "objects": [{"use": "T", "repeat": {"count": 2, "ring": {"radius": "5", "step": 10}}}]})",
              "/objects/0/repeat/ring/radius: expected a number"},
        Fault{"ringStepRange", R"({"templates": {"T": {}},
                  "objects": [{"use": "T", "repeat": {"count": 2, "ring": {"radius": 1, "step": 400}}}]})",
              "/objects/0/repeat/ring/step: number out of range: 400 (from -360 to 360)"},
        Fault{"ringAxis", R"({"templates": {"T": {}},
                  "objects": [{"use": "T", "repeat": {"count": 2, "ring": {"radius": 1, "step": 10, "axis": "z"}}}]})",
              "/objects/0/repeat/ring/axis: expected x or y"},
        Fault{"ringAxisType", R"({"templates": {"T": {}},
                  "objects": [{"use": "T", "repeat": {"count": 2, "ring": {"radius": 1, "step": 10, "axis": 1}}}]})",
              "/objects/0/repeat/ring/axis: expected a text"},
        Fault{"ringAndGrid", R"({"templates": {"T": {}},
                  "objects": [{"use": "T", "repeat": {"count": 2, "columns": 2, "ring": {"radius": 1, "step": 10}}}]})",
              "/objects/0/repeat/columns: 'columns' lays out a grid; a ring places its copies itself"},
        Fault{"fieldsType", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": "x"}]}]})",
              "/objects/0/components/0/fields: expected values by field name"},
        Fault{"templateType", R"({"templates": {"T": "a text"}, "objects": [{"use": "T"}]})",
              "/templates/T: a template is an object"},
        Fault{"nameType", R"({"objects": [{"name": 3}]})", "/objects/0/name: expected a text"},
        // Numbers no type here can hold, or no screen could use.
        Fault{"hugeNumber", R"({"objects": [{"name": "A", "position": [1e999, 0]}]})", "not valid JSON"},
        Fault{"hugeCount", R"({"templates": {"T": {}}, "objects": [{"use": "T", "repeat": {"count": 1e10}}]})",
              "/objects/0/repeat/count: number out of range"},
        Fault{"fractionalCount", R"({"templates": {"T": {}}, "objects": [{"use": "T", "repeat": {"count": 2.5}}]})",
              "/objects/0/repeat/count: expected a whole number"},
        Fault{"hugeLabel", R"({"objects": [{"name": "A", "interface": true, "label": {"size": 1e30}}]})",
              "/objects/0/label/size: number out of range"},
        Fault{"hugePosition", R"({"objects": [{"name": "A", "position": [1e30, 0]}]})",
              "/objects/0/position/0: number out of range"},
        Fault{"hugeField", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"speed": 1e20}}]}]})",
              "fields/speed: expected a number from -1e9 to 1e9"},
        // Limits: cycles, depth, counts.
        Fault{"templateUsesItself", R"({"templates": {"T": {"children": [{"use": "T"}]}}, "objects": [{"use": "T"}]})",
              "/templates/T: templates use each other in a cycle: T → T"},
        Fault{"templatesUseEachOther",
              R"({"templates": {"A": {"children": [{"use": "B"}]}, "B": {"children": [{"use": "A"}]}}, "objects": []})",
              "templates use each other in a cycle: A → B → A"},
        Fault{"tooManyCopies", R"({"templates": {"T": {}}, "objects": [{"use": "T", "repeat": {"count": 10001}}]})",
              "/objects/0/repeat/count: number out of range"},
        Fault{"tooManyObjects",
              R"({"templates": {"T": {"children": [{"name": "a"}, {"name": "b"}]}},
                  "objects": [{"use": "T", "repeat": {"count": 10000}}]})",
              "more than 20000 objects on one screen"}),
    [](const auto& info) { return std::string(info.param.what); });

// Deep designs are refused quickly, at any depth, without exhausting the stack.
TEST(ScreenLoader, DeepDesignsAreRefusedWithTheirPath) {
    LoaderWorld w;
    ScreenLoader& loader = w.loader;
    // 65 is the first depth refused, as the 64 at the end must load. The other two are deep enough
    // to show up a reader that recurses without a limit.
    for (int depth : {65, 3000, 100000}) {
        SCOPED_TRACE(depth);
        std::string design = R"({"objects": [)";
        // A level is one object plus its children array, so 65 levels nest 132 deep in JSON with
        // the outer object and list, and 3000 nest 6002 deep. The closing loop must run equally
        // often, or the text would fail as invalid JSON instead.
        for (int i = 0; i < depth; ++i) design += R"({"name": "n", "children": [)";
        for (int i = 0; i < depth; ++i) design += "]}";
        design += "]}";
        try {
            loader.fromText("Deep", "Deep.json", design);
            FAIL() << "loaded";
        } catch (const DesignError& e) {
            std::string said = e.what();
            EXPECT_NE(said.find("Deep.json"), std::string::npos) << said.substr(0, 200);
            // No limit is named here, because 132 is below the 512 levels of JSON that the next
            // test quotes and 6002 is above: the depths need not be stopped by the same check.
            EXPECT_TRUE(said.find("nested more than") != std::string::npos) << said.substr(0, 200);
        }
    }
    std::string fine = R"({"objects": [)";
    for (int i = 0; i < 64; ++i) fine += R"({"name": "n", "children": [)";
    for (int i = 0; i < 64; ++i) fine += "]}";
    // Holds the limit from the other side, so it cannot slip below 64 unnoticed. The same loader
    // has just refused three designs, so this also shows that a refusal leaves it usable.
    EXPECT_NO_THROW(loader.fromText("Deep", "Deep.json", fine + "]}")) << "64 deep is allowed";
}

// A screen that gives only its strings is checked as it is read: a deep string is refused
// before the loader copies it, fills a layout with it or prints it.
TEST(ScreenLoader, ADeepStringIsRefusedBeforeItFillsTheLayout) {
    LoaderWorld w;
    // Balanced brackets, so the text is valid JSON and only its depth can be the reason for the
    // refusal.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    try {
        w.loader.fromText("Deep", "Assets/Screens/Deep.json",
                          R"({"layout": "Menu", "strings": {"language": "tr", "title": )" + deep + "}}");
        FAIL() << "loaded";
    } catch (const DesignError& e) {
        std::string said = e.what();
        // rfind from position 0 can match only at the very start, so this asks that the message
        // begins with file and path. Each /0 is one step into the nested arrays.
        EXPECT_EQ(said.rfind("Assets/Screens/Deep.json: /strings/title/0/0/", 0), 0u) << said.substr(0, 200);
        EXPECT_NE(said.find("nested more than 512 deep"), std::string::npos) << said.substr(0, 200);
        // The full path would break this by itself: 512 steps of "/0" are 1024 characters.
        EXPECT_LT(said.size(), 200u) << "the path is cut short, not 512 steps long";
    }
}

// A screen made for one language takes what its strings leave out from the app's texts, as
// LAYOUT.KEY in that language; its own strings still win, and a text the app lacks is named.
TEST(ScreenLoader, AScreenForOneLanguageFillsItsLayoutFromTheAppsTexts) {
    LoaderWorld w;
    // The callback returns a pointer to this string, so it has to live as long as the loader may
    // ask for texts.
    const std::string english = "Menu (en)";
    // Knows a single text, Menu.title in en, and answers null to the rest. That makes the same
    // layout load in English and fail in German.
    w.h.registry().texts([&](const std::string& key, const std::string& language) -> const std::string* {
        return key == "Menu.title" && language == "en" ? &english : nullptr;
    });
    auto screen = w.loader.fromText("M", "M.json", R"({"layout": "Menu", "language": "en", "strings": {"language": "English"}})");
    ASSERT_FALSE(screen->roots().empty());
    // {title} is not among the strings and comes from the app's text, while {language} is, and
    // gives "English" and not the id "en".
    EXPECT_EQ(screen->roots().front()->label->text, "Menu (en) · English");
    for (const char* design : {R"({"layout": "Menu", "language": "de", "strings": {"language": "Deutsch"}})",
                               R"({"layout": "Menu", "language": 4, "strings": {}})"}) {
        try {
            w.loader.fromText("M", "M.json", design);
            // ADD_FAILURE lets the loop go on to the second design, where FAIL would leave the
            // test.
            ADD_FAILURE() << "loaded: " << design;
        } catch (const DesignError& e) {
            const std::string said = e.what();
            EXPECT_TRUE(said.find("nor a text Menu.title in de") != std::string::npos ||
                        said.find("/language: expected a language's id") != std::string::npos)
                << said;
        }
    }
}

// A ring repeat stands the first copy radius in front of the origin and turns copy i by i·step
// about the axis through the origin, its children with it; its names and values fill as a grid's.
TEST(ScreenLoader, ARingRepeatTurnsEachCopyOneStepRoundTheOrigin) {
    LoaderWorld w;
    // Copy 1 stands at (0, 1, 0) + (0, 0, -2) = (0, 1, -2). For copy 2 the offset (0, 0, -2) turns
    // by -90 degrees: about x it becomes (0, -2, 0), giving (0, -1, 0), and about y (2, 0, 0),
    // giving (2, 1, 0). The mark lies 0.5 further out on the same line, at (0, -1.5, 0) and (2.5,
    // 1, 0).
    const struct {
        const char* axis;
        Vec3 about;
        Vec3 places[4];  // of copies 1 to 4, world, for an origin (0, 1, 0), radius 2 and step -90
        Vec3 mark;       // copy 2's child, 0.5 before it in its own frame
    } rings[] = {
        {"x", {1, 0, 0}, {{0, 1, -2}, {0, -1, 0}, {0, 1, 2}, {0, 3, 0}}, {0, -1.5, 0}},
        {"y", {0, 1, 0}, {{0, 1, -2}, {2, 1, 0}, {0, 1, 2}, {-2, 1, 0}}, {2.5, 1, 0}},
    };
    for (const auto& ring : rings) {
        SCOPED_TRACE(ring.axis);
        // The template's position of 7, 7, 7 and its 45 degree rotation are there to be overruled:
        // were either kept or added, the places or turns below would not match. The axis is
        // spliced in so that both rounds load otherwise equal designs.
        auto screen = w.loader.fromText("R", "R.json", std::string(R"({
            "templates": {"Row": {"name": "Row{n}", "position": [7, 7, 7], "rotation": [0, 0, 45],
                                  "children": [{"name": "Mark", "position": [0, 0, -0.5], "sprite": {"picture": "{p}"}}]}},
            "objects": [{"name": "Drum", "children": [{"use": "Row", "repeat": {"count": 4, "origin": [0, 1, 0],
                "ring": {"radius": 2, "step": -90, "axis": ")") + ring.axis + R"("},
                "values": {"p": ["Bead", "", "Bead", ""]}}}]}]})");
        Object* drum = screen->find("Drum");
        ASSERT_NE(drum, nullptr);
        // ASSERT, because the loop indexes four children and would read past the end of a shorter
        // list.
        ASSERT_EQ(drum->children().size(), 4u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Object& row = *drum->children()[i];
            // {n} counts from 1 while i counts from 0, so the child at index 0 is Row1.
            EXPECT_EQ(row.name, "Row" + std::to_string(i + 1));
            Vec3 at = row.worldPosition();
            EXPECT_NEAR(at.x, ring.places[i].x, 1e-5);
            EXPECT_NEAR(at.y, ring.places[i].y, 1e-5);
            EXPECT_NEAR(at.z, ring.places[i].z, 1e-5);
            // The first copy is not turned at all, and the copy at index 3 is turned by -270
            // degrees.
            Quat turn = row.worldRotation(), want = Quat::axisAngle(ring.about, -i * kPi / 2);
            // The dot product of two unit quaternions is 1 or -1 when they stand for the same
            // rotation, as q and -q turn alike; hence fabs. A turn of -270 degrees and one of 90
            // give -1.
            EXPECT_NEAR(std::fabs(turn.x * want.x + turn.y * want.y + turn.z * want.z + turn.w * want.w), 1, 1e-9)
                << "turned " << -90 * i << " degrees about " << ring.axis;
            // The values list has one entry per copy, and those at the odd indexes are empty, so a
            // value given to the wrong copy shows up.
            EXPECT_EQ(row.children()[0]->sprite->picture.name, i % 2 ? "" : "Bead");
        }
        // Index 1 is copy 2. Its child keeps the local offset (0, 0, -0.5), so it only lands on
        // ring.mark if the copy's rotation carries it round.
        Vec3 mark = drum->children()[1]->children()[0]->worldPosition();
        EXPECT_NEAR(mark.x, ring.mark.x, 1e-5);
        EXPECT_NEAR(mark.y, ring.mark.y, 1e-5);
        EXPECT_NEAR(mark.z, ring.mark.z, 1e-5);
    }
}

TEST(ScreenLoader, TemplatesFillInWhatAnObjectLeavesOut) {
    LoaderWorld w;
    ScreenLoader& loader = w.loader;
    // Here {n} comes from "with" and not from a repeat. Only the second object has a position,
    // which the template lacks, so the result has to join keys from both sides.
    auto screen = loader.fromText("T", "T.json", R"({
        "templates": {"Row": {"name": "Row{n}", "tag": "{n}", "interface": true, "size": [10, 10],
                              "label": {"text": "Satır {n}"}}},
        "objects": [{"use": "Row", "with": {"n": "1"}}, {"use": "Row", "with": {"n": "2"}, "position": [5, 6]}]})");
    // Finding it by this name already shows that the placeholder in "name" was filled.
    Object* two = screen->find("Row2");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->tag, "2");
    EXPECT_EQ(two->label->text, "Satır 2");
    EXPECT_EQ(two->localPosition.x, 5);
    // Exactly one: had the second object been given the first one's values, there would be two
    // tagged "1".
    EXPECT_EQ(screen->findAllTagged("1").size(), 1u);
}

}  // namespace
}  // namespace esma
