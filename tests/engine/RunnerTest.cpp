// The headless runner's contract: its commands, target forms, assertions and trace.

#include "engine/Runner.h"

#include "app/ScriptCommands.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/ScriptCommands.h"
#include "engine/Harness.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/Typesetter.h"
#include "engine/sdl/SdlWindow.h"
#include "host/ScreenHost.h"
#include "progress/Calendar.h"

namespace esma {
namespace {

// Does one visible thing per operation, so each trace event has a button to make it.
struct Showcase : Component {
    // Filled from the path "Ui/Panel" in the design; a field that points to an object is written
    // back as its path by `dump` and `expect field`.
    Object* panel = nullptr;
    int taps = 0;
    float level = 0.5f;
    bool ready = true;
    std::string caption = "hazır";
    int backs = 0;
    // Static, so it outlives any one Showcase: opening a screen again leaves it alone, and it goes
    // back to 7 only through the new-process callback that SetUp registers.
    static inline int process = 7;

    // Adds up the back presses the host reports frame by frame, so a script can check how many
    // keys were taken as Back.
    void Update() override { backs += host().backPressed(); }
    void picture() { host().setPicture(panel, host().loadPicture("Bead")); }
    void text() { host().setText(panel, "Merhaba"); }
    void sound() { host().playOnce(&object(), host().loadSound("Click")); }
    void vibrate() { host().vibrate(); }
    void log() { host().debugLog("zirt"); }
    // The trace tells this as a `sleep` event whose mode is "never".
    void sleep() { host().setScreenSleep(true); }
    void particles() { host().playParticles(&object()); }
    void trigger() { host().trigger(panel, "Tiklandi"); }
    void quit() { host().quit(); }
    void count() { ++taps; }
    void knew() { host().record("12-El-Halik", progress::Grade::Knew); }
    void again() { host().record("1-Allah", progress::Grade::Again); }
    bool takesPointer() const override { return true; }
    // Measured from the press, not from the last move, so after a drag the level is its whole
    // vertical distance: from y 1300 to y 1240 leaves -60, however many frames it took.
    void OnDrag(const PointerEvent& e) override { level = (e.position.y - e.pressPosition.y); }
};

// One world object holds the Showcase, and the Button template makes twelve buttons out of an
// operation and a height. With op "count", the name becomes "count" and the bind "Showcase.count",
// so `tap count` runs Showcase::count. The objects "2" and "84/Text" are there for their names,
// which look like numbers, and lie where World does.
const char* kDesign = R"({
  "objects": [
    {"name": "World", "tag": "dunya", "position": [1, 2, 0], "size": [1, 1], "sprite": {"picture": "Bead"},
     "sounds": [""], "particles": {"burst": 4},
     "components": [{"type": "Showcase", "fields": {"panel": "Ui/Panel"}}], "children": [{"name": "2"}]},
    {"name": "84", "position": [1, 2, 0], "children": [{"name": "Text"}]},
    {"name": "Ui", "interface": true, "position": [540, 960], "size": [10, 10], "children": [
      {"name": "Panel", "tag": "pano", "position": [0, 700], "size": [400, 100], "image": {},
       "label": {"text": "ilk"}, "animator": {"Tiklandi": [{"time": 0}, {"time": 0.1, "scale": [0.9, 0.9, 1]}, {"time": 0.2}]}}
    ]},
    {"use": "Button", "with": {"op": "picture", "y": 100}},
    {"use": "Button", "with": {"op": "text", "y": 220}},
    {"use": "Button", "with": {"op": "sound", "y": 340}},
    {"use": "Button", "with": {"op": "vibrate", "y": 460}},
    {"use": "Button", "with": {"op": "log", "y": 580}},
    {"use": "Button", "with": {"op": "sleep", "y": 700}},
    {"use": "Button", "with": {"op": "particles", "y": 820}},
    {"use": "Button", "with": {"op": "trigger", "y": 940}},
    {"use": "Button", "with": {"op": "count", "y": 1060}},
    {"use": "Button", "with": {"op": "quit", "y": 1180}},
    {"use": "Button", "with": {"op": "knew", "y": 1300}},
    {"use": "Button", "with": {"op": "again", "y": 1420}},
    {"name": "Field", "interface": true, "position": [540, 1850], "size": [400, 80], "inputField": {"allowed": "0123456789"}}
  ],
  "templates": {"Button": {"name": "{op}", "interface": true, "position": [150, "{y}"], "size": [200, 100], "image": {},
                           "button": {"binds": ["Showcase.{op}"]}}}
})";

// Runs scripts against a live screen with a real Runner. The harness, its screen and its store
// last for the whole test, while each `run` makes a new Runner, so a later script sees what an
// earlier one did.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_.picture("Bead");
        root_.sound("Click");
        root_.screen("RunnerFixture", kDesign);
        // The design names Showcase with its fields and operations, so the type has to be
        // registered before the screen is opened. A name missing here could not be reached from a
        // script either.
        h_ = std::make_unique<test::Harness>(test::Fixture{{root_.path()}, [](Registry& r) {
            r.add<Showcase>("Showcase")
                .field("panel", &Showcase::panel)
                .field("taps", &Showcase::taps)
                .field("level", &Showcase::level)
                .field("ready", &Showcase::ready)
                .field("caption", &Showcase::caption)
                .field("backs", &Showcase::backs)
                .operation("picture", &Showcase::picture)
                .operation("text", &Showcase::text)
                .operation("sound", &Showcase::sound)
                .operation("vibrate", &Showcase::vibrate)
                .operation("log", &Showcase::log)
                .operation("sleep", &Showcase::sleep)
                .operation("particles", &Showcase::particles)
                .operation("trigger", &Showcase::trigger)
                .operation("count", &Showcase::count)
                .operation("quit", &Showcase::quit)
                .operation("knew", &Showcase::knew)
                .operation("again", &Showcase::again);
            r.value("Showcase.process", [] { return Json(Showcase::process); });
            // Stands in for the fresh memory of a new process: `restart` has to bring the value
            // back to 7 whatever a test made of it.
            r.onNewProcess([] { Showcase::process = 7; });
        }});
        h_->open("RunnerFixture");
        trace_ = std::tmpfile();
        // Set after the screen is open, so the file begins with what the scripts do and a test can
        // count its lines from zero.
        h_->engine().trace().setOutput(trace_);
    }
    void TearDown() override { std::fclose(trace_); }

    // Runs a script; returns the exit status and keeps stderr's message.
    int run(const std::string& script) {
        std::istringstream in(script);
        return run(in);
    }
    // Gives the runner what it cannot do by itself through hooks, runs the script to its end or
    // its first error, and keeps what was printed. Both captures are ended before returning, since
    // gtest allows one capture of a stream at a time. out_ and err_ hold the last run only.
    int run(std::istream& in) {
        RunnerHooks hooks{[this](const std::string& screen, std::string& why) {
                              // A bare `restart` gives an empty name, which here means the
                              // fixture's own screen; a name that is given is passed on, so an
                              // unknown one fails with its reason in `why`.
                              return h_->wiring().restart(screen.empty() ? "RunnerFixture" : screen, why);
                          },
                          [this]() -> SettingsStore& { return h_->store(); },
                          [this](const std::string& path, std::string& why) {
                              return SdlCanvas::screenshot(h_->screen(), h_->resources(), test::fonts(), path, why);
                          },
                          [this] {
                              Typesetter typesetter(test::fonts());
                              return drawnTexts(h_->screen(), typesetter);
                          }};
        // Sixty frames to the second: the trace's times follow from it, frame 18 being at 0.3 s.
        Runner runner(h_->engine(), 60, hooks);
        addProgressCommands(runner, h_->engine());
        runner.setKeyNames(keyFromName);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        int status = runner.run(in);
        out_ = testing::internal::GetCapturedStdout();
        err_ = testing::internal::GetCapturedStderr();
        return status;
    }
    // Reads the trace from its beginning, so the result covers every run since the output was set,
    // not the last one alone. The flush comes first because C wants one between writing to a
    // stream and reading from it. A line must fit in the buffer, or its parts would not parse.
    std::vector<Json> traceLines() {
        std::fflush(trace_);
        std::rewind(trace_);
        std::vector<Json> lines;
        char buf[4096];
        while (std::fgets(buf, sizeof buf, trace_)) lines.push_back(Json::parse(buf));
        return lines;
    }

    test::FixtureRoot root_;
    std::unique_ptr<test::Harness> h_;
    std::FILE* trace_ = nullptr;
    std::string out_, err_;
};

TEST_F(RunnerTest, EveryTraceEventHasItsFields) {
    // A tap takes two frames and its event falls on the second, so event i is at frame 2 * i + 2:
    // the picture at 2, the quit at 18. `store` takes no frame and leaves no event, or the quit
    // would come later and the count would be ten.
    ASSERT_EQ(run("tap picture\ntap text\ntap sound\ntap vibrate\ntap log\ntap sleep\ntap particles\ntap trigger\n"
                  "store int Lang 3\ntap quit\nexpect quit\n"),
              0)
        << err_;
    std::vector<Json> want = {
        {{"event", "picture"}, {"object", "Ui/Panel"}, {"name", "Bead"}},
        {{"event", "text"}, {"object", "Ui/Panel"}, {"text", "Merhaba"}},
        {{"event", "sound"}, {"name", "Click"}, {"object", "World"}},
        {{"event", "vibrate"}},
        {{"event", "log"}, {"text", "zirt"}},
        {{"event", "sleep"}, {"mode", "never"}},
        {{"event", "particle"}, {"object", "World"}, {"action", "play"}},
        {{"event", "trigger"}, {"object", "Ui/Panel"}, {"name", "Tiklandi"}},
        {{"event", "quit"}},
    };
    auto lines = traceLines();
    ASSERT_EQ(lines.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        Json line = lines[i];
        EXPECT_EQ(line["frame"], 2 * i + 2) << i;
        EXPECT_NEAR(line["t"].get<double>(), (2 * i + 2) / 60.0, 0.0006) << i;
        // With the two changing fields checked and taken out, the rest is compared whole, so a
        // field too many fails as surely as one missing.
        line.erase("frame");
        line.erase("t");
        EXPECT_EQ(line, want[i]) << i;
    }
}

TEST_F(RunnerTest, TargetsByNamePathTagComponentAndOperation) {
    // Positions are in world units, for the interface too. The panel lies at y 960 + 700 = 1660,
    // 700 pixels above the middle, and at about 168.83 pixels to the unit that is 4.1461. The
    // count button at (150, 1060) gives -390 / 168.83 = -2.31 and 100 / 168.83 = 0.5923. World is
    // not rotated, yet 360 matches: angles a full turn apart are the same.
    EXPECT_EQ(run("expect position World 1 2 0\n"
                  "expect position Ui/Panel 0 4.1461\n"
                  "expect position #dunya 1 2\n"
                  "expect position %Showcase 1 2 0\n"
                  "expect position @Showcase.count -2.3100 0.5923\n"
                  "expect text #pano \"ilk\"\n"
                  "expect picture World Bead\n"
                  "expect picture Ui/Panel \"\"\n"
                  "expect rotation World 0 0 360\n"),
              0)
        << err_;
    // A target that is not there fails the expectation, which is status 1; status 2 is kept for a
    // script that cannot be carried out.
    EXPECT_EQ(run("expect position Nobody 0 0\n"), 1);
    EXPECT_NE(err_.find("script:1: expected a target Nobody"), std::string::npos) << err_;
}

TEST_F(RunnerTest, AssertionsOnFieldsValuesStoreAndCounts) {
    // `expect count` starts from the last `mark`: two pictures are set, one on either side of it,
    // and the count is 1. A key that was never stored reads as the empty text, and storing is not
    // an event.
    EXPECT_EQ(run("expect field World Showcase taps 0\n"
                  "tap count\ntap count\n"
                  "expect field World Showcase taps 2\n"
                  "expect field World Showcase level 0.5\n"
                  "expect field World Showcase ready true\n"
                  "expect field World Showcase caption \"hazır\"\n"
                  "expect field World Showcase panel Ui/Panel\n"
                  "expect value Showcase.process 7\n"
                  "store int Lang 2\nstore text slot \"slot1\"\n"
                  "expect store Lang 2\nexpect store slot \"slot1\"\nexpect store Esma1 \"\"\n"
                  "tap picture\nmark\ntap picture\ntap text\n"
                  "expect count picture 1\nexpect count picture Bead 1\nexpect count text Merhaba 1\n"
                  "expect count text Hosca 0\nexpect count store 0\n"),
              0)
        << err_;
    // A second script on the same screen: the two taps of the first still count, so it sees 2.
    EXPECT_EQ(run("expect field World Showcase taps 3\n"), 1);
    EXPECT_NE(err_.find("expected Showcase.taps = 3, saw 2"), std::string::npos) << err_;
}

// A component's answers are traced as `progress`, counted by the Name they are for.
TEST_F(RunnerTest, AnswersAreTracedAndCountedByName) {
    // 12-El-Halik is answered twice but counted once, as its first answer comes before the `mark`.
    // The trace itself is not cut by a mark and keeps all three.
    ASSERT_EQ(run("now 2024-03-01T09:00\ntap knew\nmark\ntap knew\ntap again\n"
                  "expect count progress 2\nexpect count progress 12-El-Halik 1\nexpect count progress 1-Allah 1\n"
                  "expect count progress 2-Er-Rahman 0\nexpect count progress-failed 0\n"
                  "expect progress 12-El-Halik learning\nexpect progress 1-Allah weak\nexpect progress 3-Er-Rahim new\n"),
              0)
        << err_;
    std::vector<Json> progress;
    for (Json line : traceLines())
        if (line["event"] == "progress") {
            line.erase("frame");
            line.erase("t");
            progress.push_back(line);
        }
    EXPECT_EQ(progress, (std::vector<Json>{{{"event", "progress"}, {"name", "12-El-Halik"}, {"grade", "knew"}},
                                           {{"event", "progress"}, {"name", "12-El-Halik"}, {"grade", "knew"}},
                                           {{"event", "progress"}, {"name", "1-Allah"}, {"grade", "again"}}}));
}

// `progress` writes an answer as one given in an earlier launch, at the clock `now` sets: a
// local time or a step from it, moved on by app time, and on through a restart.
TEST_F(RunnerTest, AnswersOfEarlierLaunchesAtTheTimeTheScriptSays) {
    // The clock starts at 09:00 and `wait 2` moves it by two seconds, so 5-El-Kuddus is at start +
    // 2. A day's step puts the second answer for 12-El-Halik at start + 2 + 86400, and three hours
    // after the restart add 10800 for 7-El-Mumin. Answers written by `progress` leave no event,
    // hence the count of 0.
    ASSERT_EQ(run("now 2024-03-01T09:00\nprogress 12-El-Halik good\nwait 2\nprogress 5-El-Kuddus missed\n"
                  "now +1d\nprogress 12-El-Halik good\nrestart\nnow +3h\nprogress 7-El-Mumin knew\n"
                  "expect count progress 0\nexpect progress 5-El-Kuddus weak\n"),
              0)
        << err_;
    const auto& p = h_->engine().progress().read();
    const std::int64_t start = *progress::localTime("2024-03-01T09:00");
    EXPECT_EQ(p.names.at("5-El-Kuddus").last, start + 2);
    // The later of its two answers: `last` moves on with each one.
    EXPECT_EQ(p.names.at("12-El-Halik").last, start + 2 + 86400);
    EXPECT_EQ(p.names.at("12-El-Halik").card.phase, progress::fsrs::Phase::Review) << "past its steps the next day";
    EXPECT_EQ(p.names.at("7-El-Mumin").last, start + 2 + 86400 + 3 * 3600);
}

TEST_F(RunnerTest, DragsTouchesAndTyping) {
    // The first drag goes from a target by an offset, 0 across and 50 up in 5 frames. The second
    // has two points and begins on World, which is drawn near (708.8, 1297.7), so its level is
    // 1240 - 1300 = -60. Field allows digits alone: the "a" of "12a3" is dropped, and erasing two
    // of "123" leaves "1".
    EXPECT_EQ(run("drag World 0 50 5\n"
                  "expect field World Showcase level 50\n"
                  "drag 708 1300 708 1240\n"
                  "expect field World Showcase level -60\n"
                  "type \"12a3\"\nexpect text Field \"123\"\nerase 2\nexpect text Field \"1\"\n"),
              0)
        << err_;
}

// "2" and "84/Text" are objects here: an object that exists is a target, whatever its name
// looks like; four numbers that name none are two points.
TEST_F(RunnerTest, ADragFromATargetThatLooksLikeANumber) {
    // "2" is a child of World, so the first drag is 30 up from it in 5 frames; read as points it
    // would go from (2, 0) to (30, 5). No object is named "3", so the last line is two points, (3,
    // 0) and (0, 5), which miss World and leave the level at 40.
    EXPECT_EQ(run("drag 2 0 30 5\nexpect field World Showcase level 30\n"
                  "drag 84/Text 0 40\nexpect field World Showcase level 40\n"
                  "drag 3 0 0 5\nexpect field World Showcase level 40\n"),
              0)
        << err_;
}

TEST_F(RunnerTest, StoredIntegersKeepAllSixtyFourBits) {
    // 4294967298 is 2^32 + 2 and would come back as 2 if it passed through 32 bits. An exponent is
    // accepted as long as the number is whole, and the lowest 64-bit integer has to survive its
    // minus sign.
    EXPECT_EQ(run("store int Big 4294967298\nexpect store Big 4294967298\n"
                  "store int Lang 1e10\nexpect store Lang 10000000000\n"
                  "store int Min -9223372036854775808\nexpect store Min -9223372036854775808\n"),
              0)
        << err_;
}

TEST_F(RunnerTest, DumpAndTraceStandInForBytesThatAreNotUtf8) {
    // The byte 0xFF occurs nowhere in UTF-8, and a JSON writer may refuse it. It comes out as
    // U+FFFD, the three bytes EF BF BD, and the text around it is kept.
    h_->find("Ui/Panel")->label->text = "ilk\xff";
    h_->engine().trace().add("text", {{"object", "Ui/Panel"}, {"text", "\xfe"}});
    ASSERT_EQ(run("dump Ui/Panel\n"), 0) << err_;
    EXPECT_EQ(Json::parse(out_)["text"], "ilk\xEF\xBF\xBD");
    EXPECT_EQ(traceLines().back()["text"], "\xEF\xBF\xBD");
}

// A text too long for its box is drawn smaller than its design sets it: the dump says how
// large, and where its lines lie; what draws no text has none.
TEST_F(RunnerTest, DumpSaysTheSizeATextIsDrawnAt) {
    // Sets the text and the design's size, lets a frame pass, and returns the `drawn` part of the
    // panel's dump. The size is set each time, so both texts start from 48.
    auto drawn = [&](const std::string& text) {
        h_->find("Ui/Panel")->label->text = text;
        h_->find("Ui/Panel")->label->size = 48;
        out_.clear();
        EXPECT_EQ(run("frames 1\ndump Ui/Panel\n"), 0) << err_;
        return Json::parse(out_)["drawn"];
    };
    Json fits = drawn("ilk");
    ASSERT_TRUE(fits.is_object()) << fits;
    EXPECT_EQ(fits["size"], 48);
    const Json& box = fits["box"];  // centred in the panel, 400 wide at x 540, at y 1660
    EXPECT_LT(box[0].get<float>(), 540);
    EXPECT_GT(box[2].get<float>(), 540);
    // The panel's own edges are at 540 - 200 = 340 and 540 + 200 = 740; a short text lies strictly
    // inside them and on both sides of the middle.
    EXPECT_GT(box[0].get<float>(), 340);
    EXPECT_LT(box[2].get<float>(), 740);
    Json shrunk = drawn("a sentence far too long for a box four hundred pixels wide and one hundred high");
    EXPECT_LT(shrunk["size"].get<int>(), 48);
    EXPECT_GT(shrunk["size"].get<int>(), 6);
    out_.clear();
    ASSERT_EQ(run("dump World\n"), 0) << err_;
    // World has a child, so its dump may run to more than one line; the first is its own.
    EXPECT_EQ(Json::parse(out_.substr(0, out_.find('\n')))["drawn"], nullptr);
}

TEST_F(RunnerTest, RestartStartsANewProcessKeepingTheStore) {
    // Changed from outside, so the 7 seen after the restart can only come from the new-process
    // callback. The stored Lang has to come through the same restart.
    Showcase::process = 99;
    EXPECT_EQ(run("store int Lang 4\nexpect value Showcase.process 99\nrestart\n"
                  "expect value Showcase.process 7\nexpect store Lang 4\nexpect screen RunnerFixture\n"),
              0)
        << err_;
    auto lines = traceLines();
    ASSERT_FALSE(lines.empty());
    // The lines before the restart run no frame and trace nothing, so it is the first event, at
    // frame 0.
    EXPECT_EQ(lines[0]["event"], "restart");
    EXPECT_EQ(lines[0]["frame"], 0);
}

TEST_F(RunnerTest, ReadPrintsTheScreenInReadingOrderOneJsonLineAnItem) {
    ASSERT_EQ(run("read\n"), 0) << err_;
    std::istringstream lines(out_);
    std::string line;
    std::vector<Json> items;
    while (std::getline(lines, line)) items.push_back(Json::parse(line));
    // One text and twelve buttons; the empty input field and the world's sprites are not items.
    // Heights grow upwards, so the buttons begin with "again" at y 1420 and end with "picture" at
    // y 100.
    ASSERT_EQ(items.size(), 13u) << out_;  // the panel's text, then the buttons from the top down
    EXPECT_EQ(items[0]["kind"], "text");
    EXPECT_EQ(items[0]["words"], "ilk");
    EXPECT_EQ(items[1]["kind"], "button");
    EXPECT_NEAR(items[1]["screen"][0].get<float>(), 150, 0.01);
    EXPECT_NEAR(items[1]["screen"][1].get<float>(), 1420, 0.01);
    EXPECT_NEAR(items[12]["screen"][1].get<float>(), 100, 0.01);
    // Where it says a button is, a tap presses it.
    ASSERT_EQ(run("press 150 1060\nrelease\nexpect field World Showcase taps 1\n"), 0) << err_;
}

TEST_F(RunnerTest, DumpPrintsEveryObjectAsOneJsonLine) {
    ASSERT_EQ(run("dump\n"), 0) << err_;
    std::istringstream lines(out_);
    std::string line;
    std::map<std::string, Json> byPath;
    while (std::getline(lines, line)) {
        Json j = Json::parse(line);
        byPath[j["path"]] = j;
    }
    ASSERT_TRUE(byPath.count("World"));
    const Json& w = byPath["World"];
    // A key is there even when it has nothing to say: World has no label, so its text is null
    // rather than left out, and a reader need not test for the key first.
    for (const char* key : {"path", "name", "tag", "active", "position", "screen", "rotation", "picture", "text",
                            "drawn", "color", "components", "fields", "binds"})
        EXPECT_TRUE(w.contains(key)) << key;
    EXPECT_EQ(w["picture"], "Bead");
    EXPECT_EQ(w["text"], nullptr);
    EXPECT_EQ(w["components"], Json::array({"Showcase"}));
    EXPECT_EQ(w["fields"]["Showcase"]["panel"], "Ui/Panel");
    EXPECT_EQ(byPath["count"]["binds"], Json::array({"Showcase.count"}));
    EXPECT_EQ(byPath["Ui/Panel"]["text"], "ilk");
}

TEST_F(RunnerTest, ScreenshotWritesThePicture) {
    std::string path = root_.path() + "/shot.png";
    ASSERT_EQ(run("screenshot " + path + "\n"), 0) << err_;
    std::ifstream png(path, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG file begins with a byte that is not a letter, followed by "PNG", so the comparison
    // starts at the second byte.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// A script with how it must end: status 1 for an expectation that does not hold, 2 for a line that
// cannot be carried out. The message need only occur somewhere in standard error, so it may be the
// beginning of a longer one.
struct Bad {
    const char* script;
    int status;
    const char* message;
};

// Any key SDL has a name for, in any case, as the window would see it pressed.
TEST_F(RunnerTest, KeysAreNamedAsSdlNamesThem) {
    // Escape in either case and "AC Back" each count as Back, which makes 3. The keys after them
    // must be accepted by name and leave that count as it is.
    EXPECT_EQ(run("key Escape\nkey escape\nkey \"AC Back\"\nexpect field World Showcase backs 3\n"
                  "key space\nkey Tab\nkey Return\nkey \"Keypad Enter\"\nkey Left\nkey Right\nkey F5\nkey a\n"
                  "expect field World Showcase backs 3\n"),
              0)
        << err_;
}

// A trace with a line missing is no record of the run: the script stops where it could not
// be written, whether in a frame or in a restart's own events.
TEST_F(RunnerTest, ATraceThatCannotBeWrittenStopsTheScriptThere) {
    const Bad cases[] = {
        {"frames 3\ntap text\ntap count\n", 2, "script:2: cannot write the trace: No space left on device"},
        {"restart\ntap count\n", 2, "script:1: cannot write the trace: No space left on device"},
    };
    for (const auto& c : cases) {
        h_->open("RunnerFixture");
        // On Linux /dev/full opens like any file and refuses what is written to it with "No space
        // left on device".
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        h_->engine().trace().setOutput(full);
        EXPECT_EQ(run(c.script), c.status) << c.script;
        EXPECT_NE(err_.find(c.message), std::string::npos) << c.script << " said: " << err_;
        // Put back before the other file is closed, so the trace never holds a closed stream, and
        // the check below can run with a trace that works.
        h_->engine().trace().setOutput(trace_);
        std::fclose(full);
        EXPECT_EQ(run("expect field World Showcase taps 0\n"), 0) << c.script << ": the line after ran";
    }
}

// Lines, then a read error, as a failing disk gives them.
struct BreaksAfter : std::streambuf {
    // The whole text is the read buffer, so underflow is reached once it is used up. The stream
    // catches what underflow throws and sets its bad bit, which is how a failed read differs from
    // an ordinary end of file.
    explicit BreaksAfter(std::string text) : text_(std::move(text)) { setg(text_.data(), text_.data(), text_.data() + text_.size()); }
    int_type underflow() override { throw std::ios_base::failure("the disk is failing"); }
    std::string text_;
};

TEST_F(RunnerTest, AScriptThatCannotBeReadToItsEndIsAnError) {
    // The break falls inside the second line: "tap co" has been read by then, but must be reported
    // as unreadable and not run as if it were complete.
    BreaksAfter broken("tap count\ntap co");
    std::istream in(&broken);
    EXPECT_EQ(run(in), 2);
    EXPECT_NE(err_.find("script:2: cannot read this line of the script"), std::string::npos) << err_;
}

// Standard output that takes nothing: a dump that was not written is not a dump.
struct Refuses : std::streambuf {
    // No write buffer is ever set up, so each character comes here and is refused; sync fails as
    // well, for a writer that finds out only when it flushes.
    int_type overflow(int_type) override { return traits_type::eof(); }
    int sync() override { return -1; }
};

TEST_F(RunnerTest, ADumpThatCannotBeWrittenIsAnError) {
    Refuses refuses;
    std::streambuf* out = std::cout.rdbuf(&refuses);
    int status = run("frames 1\ndump Ui/Panel\n");
    // Has to come before `refuses` goes out of scope, or standard output would be left pointing to
    // a buffer that is gone.
    std::cout.rdbuf(out);
    std::cout.clear();
    EXPECT_EQ(status, 2);
    EXPECT_NE(err_.find("script:2: cannot write the dump to standard output"), std::string::npos) << err_;
}

TEST_F(RunnerTest, BadScriptLinesSayWhere) {
    // Comments and blank lines count towards the line number, so the third line is reported as 3.
    // The clock may be set to 253402214399, but not moved one second past it. A failed expectation
    // gives 1 here too, as with the state "known", while a state that does not exist gives 2.
    const Bad cases[] = {
        {"frames 2\nhop\n", 2, "script:2: unknown command 'hop'"},
        {"wait soon\n", 2, "script:1: expected seconds, got 'soon'"},
        {"tap\n", 2, "script:1: wrong number of arguments to 'tap'"},
        {"type \"open\n", 2, "script:1: unclosed quote"},
        {"expect value Nothing.here 1\n", 2, "script:1: no process-wide value named Nothing.here"},
        {"restart Nowhere\n", 2, "script:1: no screen named 'Nowhere'"},
        {"# a comment\n\nexpect screen Other\n", 1, "script:3: expected screen Other, saw RunnerFixture"},
        {"tap quit\ntap count\n", 2, "script:2: the app has quit"},
        // Numbers out of range are errors, never a value that changed on the way.
        {"store int Lang 1e30\n", 2, "script:1: integer out of range"},
        {"store int Lang 99999999999999999999\n", 2, "script:1: integer out of range"},
        {"store int Lang 2.5\n", 2, "script:1: expected an integer"},
        {"frames 1e19\n", 2, "script:1: a frame count out of range"},
        {"wait 1e300\n", 2, "script:1: seconds out of range"},
        {"wait -1\n", 2, "script:1: seconds out of range"},
        {"press 1e300 0\n", 2, "script:1: x out of range"},
        {"touches 11\n", 2, "script:1: a finger count out of range"},
        {"drag 1 2 3 4 1e12\n", 2, "script:1: a frame count out of range"},
        {"now tomorrow\n", 2, "script:1: expected a local time"},
        {"now 2024-02-30\n", 2, "script:1: expected a local time"},
        {"now +1.5d\n", 2, "script:1: expected a time step, got '1.5'"},
        {"now +d\n", 2, "script:1: expected a time step"},
        {"now +99999999d\n", 2, "script:1: a time step out of range"},
        {"now 253402214399\nnow +1s\n", 2, "script:2: the clock cannot go past the year 9999"},
        {"progress 12-El-Halik great\n", 2, "script:1: expected a grade"},
        {"progress Zeus good\n", 2, "script:1: no Name 'Zeus'"},
        {"expect progress 12-El-Halik fine\n", 2, "script:1: expected a state"},
        {"expect progress 12-El-Halik known\n", 1, "script:1: expected progress 12-El-Halik known, saw new"},
        // What cannot be done is an error, never a step taken quietly.
        {"frames 1\nkey Nonexistent\n", 2, "script:2: no key named 'Nonexistent'"},
        {"key \"\"\n", 2, "script:1: no key named ''"},
        {"key \x01\n", 2, "script:1: no key named"},
        {"screenshot /dev/full\n", 2, "script:1: cannot write /dev/full: No space left on device"},
    };
    for (const auto& c : cases) {
        // Some scripts move the clock and one quits the app, so each case gets the clock reset and
        // the screen opened anew; otherwise a case would depend on those before it.
        h_->engine().resetClock();
        h_->open("RunnerFixture");
        EXPECT_EQ(run(c.script), c.status) << c.script;
        EXPECT_NE(err_.find(c.message), std::string::npos) << c.script << " said: " << err_;
    }
}

}  // namespace
}  // namespace esma
