/*
 * Runs a script line by line against a live engine. Each line is split into tokens, its first word
 * is looked up in a table of member functions, and the handler sets pending input, steps frames or
 * compares engine state with the script's words. Input gathers in next_, mouseDown_ and touches_
 * until frame() hands it to the engine. Errors travel as ScriptError, thrown by usage (status 2)
 * or fail (status 1); run and runUntilQuit catch them, print the message to standard error and
 * return the status.
 */
#include "engine/Runner.h"

#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/Object.h"

namespace esma {

namespace script {
// Neither helper returns, so a function such as number can end on a call to usage with no return
// after it.
void usage(const std::string& what) { throw ScriptError{2, what}; }
void fail(const std::string& want, const std::string& saw) { throw ScriptError{1, "expected " + want + ", saw " + saw}; }
}  // namespace script

namespace {

using script::fail;
using script::usage;

// Text that is empty, not a number or too large makes std::stod throw, and the empty handler lets
// all of these reach the one message at the end.
double number(const std::string& s, const char* what) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        // std::stod stops at the first character it cannot use, so "12px" gives 12 with used at 2;
        // comparing with the full length rejects it. The finite test turns away "inf" and "nan",
        // which std::stod accepts.
        if (used == s.size() && std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    usage(std::string("expected ") + what + ", got '" + s + "'");
}

// Far past any script's need, and well inside what every number type here can hold.
constexpr double kMaxFrames = 1e9, kMaxCoordinate = 1e6;

// Adds a default limit to script::whole; the qualified name keeps this from calling itself.
long long whole(const std::string& s, const char* what, double most = kMaxFrames) { return script::whole(s, what, most); }

// A stored integer: 64 bits, written out or as a number with no fraction.
std::int64_t integer(const std::string& s) {
    // Tried before the double path because a double holds whole numbers exactly only up to 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    try {
        size_t used = 0;
        long long v = std::stoll(s, &used, 10);
        // For "1e3" std::stoll reads just the 1, so the lengths differ and the text goes on to
        // number, which gives 1000.
        if (used == s.size()) return v;
    } catch (const std::out_of_range&) {
        // This handler must stand before the general one, which would also match out_of_range and
        // send the digits on to be rounded as a double.
        usage("integer out of range: '" + s + "'");
    } catch (const std::exception&) {
    }
    double v = number(s, "an integer");
    if (v != std::floor(v)) usage("expected an integer, got '" + s + "'");
    // Casting a double outside the 64-bit range is undefined, so it is checked first. The upper
    // bound is exclusive because 2^63 is a double but 2^63 - 1 is not.
    if (v < -9223372036854775808.0 || v >= 9223372036854775808.0) usage("integer out of range: '" + s + "'");
    return static_cast<std::int64_t>(v);
}

// A point or an angle in design units: finite and of a size a screen can have.
float coordinate(const std::string& s, const char* what) {
    double v = number(s, what);
    if (std::fabs(v) > kMaxCoordinate) usage(std::string(what) + " out of range: '" + s + "'");
    return float(v);
}

// An indent of -1 keeps the output on one line, and the replace handler puts a substitute
// character for invalid UTF-8 where the default would throw.
std::string dumped(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string dumped(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Compares a read value with the script's: numbers within a tolerance, texts exactly.
bool same(const Json& seen, const Json& want, double tolerance) {
    // Both sides are read as doubles, so an integer 3 matches 3.0; a difference equal to the
    // tolerance still passes.
    if (seen.is_number() && want.is_number()) return std::fabs(seen.get<double>() - want.get<double>()) <= tolerance;
    if (seen.is_array() && want.is_array()) {
        if (seen.size() != want.size()) return false;
        // Recursion carries the tolerance into nested arrays, so a position is compared axis by
        // axis.
        for (size_t i = 0; i < seen.size(); ++i)
            if (!same(seen[i], want[i], tolerance)) return false;
        return true;
    }
    // Reached by texts, booleans, nulls and mixed kinds; the text "3" does not equal the number 3.
    return seen == want;
}

std::string shown(const Json& j) {
    if (j.is_null()) return "none";
    // A float with no fraction is printed as an integer, so 3.0 appears as 3, the way a script
    // would write it. The limit of 1e15 keeps the cast in range and the digits exact.
    if (j.is_number_float() && j.get<double>() == std::floor(j.get<double>()) && std::fabs(j.get<double>()) < 1e15)
        return std::to_string(static_cast<long long>(j.get<double>()));
    return dumped(j);
}

Json vec(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

}  // namespace

// Goes through number, so "1e3" is accepted as 1000 while "2.5" and "-1" are refused. The limit
// must itself fit a long long, as the final cast relies on it.
long long script::whole(const std::string& s, const char* what, double most) {
    double v = number(s, what);
    if (v != std::floor(v) || v < 0) usage(std::string("expected ") + what + ", got '" + s + "'");
    if (v > most) usage(std::string(what) + " out of range: '" + s + "' (at most " + std::to_string((long long)most) + ")");
    return static_cast<long long>(v);
}

// Blank lines and comment lines give an empty list, which run skips. The quoted flag is kept
// because expect treats "5" and 5 differently.
std::vector<Runner::Token> Runner::split(const std::string& line, int lineNo) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        // The cast matters for UTF-8 text: std::isspace is undefined for a negative char.
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // "# …" comments; "#TAG" is a target.
        if (line[i] == '#' && (out.empty() || i + 1 == line.size() || std::isspace(static_cast<unsigned char>(line[i + 1]))))
            break;
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            size_t j = i + 1;
            for (; j < line.size() && line[j] != '"'; ++j) {
                // A backslash makes the next character literal, so an escaped quote does not end
                // the text. There are no other escapes: \n gives the letter n.
                if (line[j] == '\\' && j + 1 < line.size()) ++j;
                t.text += line[j];
            }
            // The message carries its own line number, so run prints it without adding a prefix.
            if (j >= line.size()) throw ScriptError{2, "script:" + std::to_string(lineNo) + ": unclosed quote"};
            // Scanning goes on right behind the closing quote, so text that touches it starts a
            // token of its own.
            i = j + 1;
        } else {
            size_t j = i;
            while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
            t.text = line.substr(i, j - i);
            i = j;
        }
        out.push_back(t);
    }
    return out;
}

// Stops at the first error and leaves later lines unrun.
int Runner::run(std::istream& script) {
    engine_.trace().keepEvents(true);
    std::string line;
    line_ = 0;
    try {
        // Done while line_ is still 0, so a trace that has already failed is reported under the
        // program's name and not under a script line.
        checkTrace();
        while (std::getline(script, line)) {
            ++line_;
            std::vector<Token> args;
            try {
                args = split(line, line_);
            } catch (const ScriptError& e) {
                std::cerr << e.message << "\n";
                return e.status;
            }
            if (args.empty()) continue;
            // Blank and comment lines have been passed over by now, so they may still follow a
            // quit.
            if (engine_.quitRequested() && !(args[0].text == "expect" && args.size() == 2 && args[1].text == "quit")) {
                usage("the app has quit; only 'expect quit' may follow");
            }
            command(args);
            checkTrace();  // events traced outside a frame: a restart's, say
        }
        // A read error ends the lines as the end of the file would; the rest was never run.
        if (script.bad()) {
            ++line_;
            usage("cannot read this line of the script");
        }
    } catch (const ScriptError& e) {
        std::cerr << (line_ ? "script:" + std::to_string(line_) : std::string("esma")) << ": " << e.message << "\n";
        return e.status;
    }
    return 0;
}

int Runner::runUntilQuit() {
    try {
        checkTrace();
        while (!engine_.quitRequested()) frame();
    } catch (const ScriptError& e) {
        std::cerr << "esma: " << e.message << "\n";
        return e.status;
    }
    return 0;
}

// Steps the engine by one fixed tick. The pressed state is worked out afresh each time and the
// pointer position stays, while keys, typed text, backspaces and dropped paths are cleared
// afterwards so that they reach one frame only.
void Runner::frame() {
    // Any finger down counts as a press, even with the mouse button up.
    next_.pointerDown = mouseDown_ || touches_ > 0;
    next_.touches = touches_;
    engine_.step(1.0 / fps_, next_);
    next_.keysDown.clear();
    next_.typed.clear();
    next_.backspaces = 0;
    next_.dropped.clear();
    checkTrace();
}

// A trace with an event missing would pass for the record of a run that did something else.
void Runner::checkTrace() {
    if (!engine_.trace().failure().empty()) usage("cannot write the trace: " + engine_.trace().failure());
}

// Ends early once the app quits; a count of 0 steps nothing.
void Runner::frames(long long n) {
    for (long long i = 0; i < n && !engine_.quitRequested(); ++i) frame();
}

// The first character picks the lookup, before any slash is considered, so "#a/b" is a tag.
// Screen::find makes no active check of its own on what a path leads to, whereas the other four
// lookups skip inactive objects.
Object* Runner::find(const Token& t) {
    Screen& s = *engine_.screen();
    const std::string& x = t.text;
    if (x.empty()) return nullptr;
    if (x[0] == '#') return s.findTagged(x.substr(1));
    if (x[0] == '%') return s.findWithComponent(x.substr(1));
    if (x[0] == '@') return s.findBound(x.substr(1));
    if (x.find('/') != std::string::npos) return s.find(x);
    return s.findNamed(x);
}

// Never returns null: an empty name is a script mistake (status 2), and a name that matches
// nothing is a failed expectation (status 1).
Object* Runner::target(const Token& t) {
    if (t.text.empty()) usage("expected a target");
    Object* o = find(t);
    if (!o) throw ScriptError{1, "expected a target " + t.text + " on screen " + engine_.screen()->name() + ", saw none"};
    return o;
}

// Projects the object's world position and drops the depth; the object's size plays no part.
Vec2 Runner::centre(Object* o) {
    Vec3 p = engine_.screen()->worldToScreen(o->worldPosition());
    return {p.x, p.y};
}

// Each command with the number of arguments it takes.
const std::map<std::string, Runner::Command>& Runner::commands() {
    // Built on the first call and then shared. Counts leave out the command's own name. For expect
    // they include the expectation's name, so an expectation the app adds can be given at most
    // five arguments.
    static const std::map<std::string, Command> table = {
        {"wait", {1, 1, &Runner::wait}},           {"frames", {1, 1, &Runner::framesCommand}},
        {"tap", {1, 1, &Runner::tap}},             {"press", {2, 2, &Runner::pressOrMove}},
        {"move", {2, 2, &Runner::pressOrMove}},    {"release", {0, 0, &Runner::release}},
        {"drag", {3, 5, &Runner::drag}},           {"touches", {1, 1, &Runner::touches}},
        {"key", {1, 1, &Runner::key}},             {"type", {1, 1, &Runner::type}},
        {"erase", {1, 1, &Runner::erase}},         {"store", {3, 3, &Runner::store}},
        {"drop", {1, 1, &Runner::drop}},
        {"restart", {0, 1, &Runner::restart}},     {"mark", {0, 0, &Runner::mark}},
        {"screenshot", {1, 1, &Runner::screenshot}}, {"dump", {0, 1, &Runner::dumpCommand}},
        {"read", {0, 0, &Runner::readCommand}},    {"expect", {1, 6, &Runner::expect}},
    };
    return table;
}

// The arguments a command takes (after "expect" and its name, for an expectation).
void Runner::checkArguments(const Args& a, size_t skip, size_t least, size_t most) {
    // For "expect screen Menu" there are 3 tokens and skip is 1, which leaves 1 argument. The
    // subtraction is unsigned, so the list must hold more than skip tokens.
    const size_t given = a.size() - 1 - skip;
    if (given < least || given > most)
        usage("wrong number of arguments to '" + (skip ? "expect " : std::string()) + a[skip].text + "'");
}

// Returns false for an unknown name so that the caller can word the error.
bool Runner::added(const std::map<std::string, ScriptCommand>& table, const Args& a, size_t skip) {
    auto it = table.find(a[skip].text);
    if (it == table.end()) return false;
    checkArguments(a, skip, it->second.least, it->second.most);
    std::vector<std::string> words;
    // Just the text is passed on; the app's function cannot tell a quoted word from a bare one.
    for (const Token& t : a) words.push_back(t.text);
    it->second.run(words);
    return true;
}

void Runner::command(const std::vector<Token>& a) {
    // Built-in names are tried first, so a command the app adds under one of them is not reached.
    if (auto it = commands().find(a[0].text); it != commands().end()) {
        checkArguments(a, 0, it->second.least, it->second.most);
        return (this->*it->second.run)(a);
    }
    if (!added(added_, a, 0)) usage("unknown command '" + a[0].text + "'");
}

void Runner::wait(const Args& a) {
    double s = number(a[1].text, "seconds");
    // Bounding the product, not the seconds, keeps the cast to a frame count in range at any frame
    // rate.
    if (s < 0 || s * fps_ > kMaxFrames) usage("seconds out of range: '" + a[1].text + "'");
    // Rounds up, so 0.01 s at 60 fps, which is 0.6 of a frame, waits 1 frame. The small
    // subtraction stops a rounding error such as 6.000000000001 from costing a seventh frame.
    frames(static_cast<long long>(std::ceil(s * fps_ - 1e-9)));
}

void Runner::framesCommand(const Args& a) { frames(whole(a[1].text, "a frame count")); }

// Takes two frames, one with the button down and one with it up, so the engine sees the press and
// the release apart. The point is fixed before the first, and does not follow an object that
// moves.
void Runner::tap(const Args& a) {
    next_.pointer = centre(target(a[1]));
    mouseDown_ = true;
    frame();
    mouseDown_ = false;
    frame();
}

// A move leaves the button as it was, so after a press it drags and otherwise it hovers.
void Runner::pressOrMove(const Args& a) {
    next_.pointer = {coordinate(a[1].text, "x"), coordinate(a[2].text, "y")};
    if (a[0].text == "press") mouseDown_ = true;
    frame();
}

void Runner::release(const Args&) {
    mouseDown_ = false;
    frame();
}

// Takes either a target with dx and dy, or two points, each with an optional frame count. It lasts
// steps + 2 frames: the press at the start, the moves, and the release.
void Runner::drag(const Args& a) {
    Vec2 from, to;
    long long steps = 10;
    // An object of that name is the target, whatever its name looks like.
    Object* start = a.size() <= 5 ? find(a[1]) : nullptr;
    // Four tokens can only be the target form and six only the two points. Five may be either, as
    // in "drag ball 5 0 20" and "drag 10 20 30 40", so it depends on whether the first argument
    // finds an object.
    if (start || a.size() == 4) {
        from = centre(start ? start : target(a[1]));
        to = {from.x + coordinate(a[2].text, "dx"), from.y + coordinate(a[3].text, "dy")};
        if (a.size() == 5) steps = whole(a[4].text, "a frame count");
    } else {
        from = {coordinate(a[1].text, "x1"), coordinate(a[2].text, "y1")};
        to = {coordinate(a[3].text, "x2"), coordinate(a[4].text, "y2")};
        if (a.size() == 6) steps = whole(a[5].text, "a frame count");
    }
    // With 0 steps the loop below would not run and the pointer would never leave the start.
    if (steps < 1) usage("a drag takes at least one frame");
    next_.pointer = from;
    mouseDown_ = true;
    frame();
    for (long long i = 1; i <= steps && !engine_.quitRequested(); ++i) {
        // Counting from 1 makes k exactly 1 on the last step. From x 100 to 200 in 4 steps the
        // pointer visits 125, 150, 175 and 200.
        float k = float(i) / float(steps);
        next_.pointer = {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
        frame();
    }
    mouseDown_ = false;
    frame();
}

// Steps no frame: the count is used from the next one and holds until another touches command or a
// restart.
void Runner::touches(const Args& a) { touches_ = int(whole(a[1].text, "a finger count", 10)); }

void Runner::key(const Args& a) {
    Key key = keyNamed(a[1].text);
    // Key::Other stands for a name the engine does not know, and only then is the platform's
    // lookup asked, if one was set.
    if (key == Key::Other) {
        std::optional<Key> named = keyNames_ ? keyNames_(a[1].text) : std::nullopt;
        if (!named) usage("no key named '" + a[1].text + "' (Escape, space, Return, or another SDL key name)");
        key = *named;
    }
    // The first frame delivers the key and clears it, so the second runs without it.
    next_.keysDown.push_back(key);
    frame();
    frame();
}

void Runner::type(const Args& a) {
    next_.typed = a[1].text;
    frame();
}

void Runner::erase(const Args& a) {
    // The limit of a million keeps the cast to int in range; the whole count is delivered in a
    // single frame.
    next_.backspaces = int(whole(a[1].text, "a count", 1e6));
    frame();
}

// As a file dragged from a file manager onto the window: its path, as the script gives it.
void Runner::drop(const Args& a) {
    next_.dropped.push_back(a[1].text);
    frame();
}

// Steps no frame. The value is parsed by the kind named, so quotes around an int make no
// difference here, unlike in expect store.
void Runner::store(const Args& a) {
    SettingsStore& s = hooks_.rawStore();
    if (a[1].text == "int") s.setInt(a[2].text, integer(a[3].text));
    else if (a[1].text == "text") s.setText(a[2].text, a[3].text);
    else usage("store takes int or text");
}

// With no argument the hook gets an empty screen name; when it reports failure, its reason becomes
// the script error.
void Runner::restart(const Args& a) {
    std::string why;
    if (!hooks_.restart(a.size() == 2 ? a[1].text : std::string(), why)) usage(why);
    // A press or a finger held before the restart must not carry over into the first frame after
    // it.
    mouseDown_ = false;
    touches_ = 0;
}

void Runner::mark(const Args&) { engine_.trace().mark(); }

void Runner::screenshot(const Args& a) {
    std::string why;
    if (!hooks_.screenshot(a[1].text, why)) usage("cannot write " + a[1].text + ": " + why);
}

void Runner::dumpCommand(const Args& a) {
    if (a.size() == 2) dump(target(a[1]));
    else
        for (Object* r : engine_.screen()->roots()) dump(r);
}

// What a screen reader is told of the screen, one line an item in reading order.
void Runner::readCommand(const Args&) {
    // Indexed by the numeric value of the item's kind, so the order here must follow that enum.
    static const char* const kKinds[] = {"heading", "text", "button"};
    for (const ReadItem& item : engine_.readingList()) {
        nlohmann::ordered_json j;
        j["kind"] = kKinds[int(item.kind)];
        j["words"] = item.words;
        if (!item.language.empty()) j["language"] = item.language;
        j["screen"] = {item.tapX, item.tapY};
        std::cout << dumped(j) << "\n";
    }
    // A failed write may show only when the buffer is flushed, and an earlier failure stays set on
    // the stream, so one check here covers the whole listing.
    if (!std::cout.flush()) usage("cannot write to standard output");
}

// Each expectation with the number of arguments it takes after its name.
const std::map<std::string, Runner::Command>& Runner::expectations() {
    // Counts leave out both "expect" and the expectation's name, but include the target where
    // there is one: rotation takes a target and three angles, and position may omit z.
    static const std::map<std::string, Command> table = {
        {"quit", {0, 0, &Runner::expectQuit}},         {"screen", {1, 1, &Runner::expectScreen}},
        {"store", {2, 2, &Runner::expectStore}},       {"picture", {2, 2, &Runner::expectPicture}},
        {"text", {2, 2, &Runner::expectText}},         {"rotation", {4, 4, &Runner::expectRotation}},
        {"position", {3, 4, &Runner::expectPosition}}, {"value", {2, 2, &Runner::expectValue}},
        {"field", {4, 4, &Runner::expectField}},       {"count", {2, 3, &Runner::expectCount}},
    };
    return table;
}

// Handlers receive the whole line, so their own arguments begin at index 2.
void Runner::expect(const Args& a) {
    if (auto it = expectations().find(a[1].text); it != expectations().end()) {
        checkArguments(a, 1, it->second.least, it->second.most);
        return (this->*it->second.run)(a);
    }
    if (!added(addedExpectations_, a, 1)) usage("unknown expectation '" + a[1].text + "'");
}

void Runner::expectQuit(const Args&) {
    if (!engine_.quitRequested()) fail("the app to have quit", "it running on " + engine_.screen()->name());
}

void Runner::expectScreen(const Args& a) {
    if (engine_.screen()->name() != a[2].text) fail("screen " + a[2].text, engine_.screen()->name());
}

void Runner::expectStore(const Args& a) {
    SettingsStore& s = engine_.store();
    // The quotes choose the getter: 5 is read and compared as an integer, "5" as a text.
    if (a[3].quoted) {
        std::string v = s.getText(a[2].text);
        if (v != a[3].text) fail("store " + a[2].text + " \"" + a[3].text + "\"", "\"" + v + "\"");
    } else {
        std::int64_t v = s.getInt(a[2].text);
        if (v != integer(a[3].text)) fail("store " + a[2].text + " " + a[3].text, std::to_string(v));
    }
}

void Runner::expectPicture(const Args& a) {
    Object* o = target(a[2]);
    // Without a file the name is ignored and the picture counts as empty, so expecting "" checks
    // that none is set.
    std::string seen = engine_.host().picture(o).file ? engine_.host().picture(o).name : std::string();
    if (seen != a[3].text) fail("picture \"" + a[3].text + "\" on " + a[2].text, "\"" + seen + "\"");
}

void Runner::expectText(const Args& a) {
    Object* o = target(a[2]);
    // An input field's text takes precedence over a label's. An object with neither reads as
    // empty, so expecting "" passes on it.
    std::string seen = o->inputField ? o->inputField->text : o->label ? o->label->text : std::string();
    if (seen != a[3].text) fail("text \"" + a[3].text + "\" on " + a[2].text, "\"" + seen + "\"");
}

// Each angle is compared by itself, within 0.01 degrees. Different triples can describe one
// rotation, so the script has to give the one eulerDegrees yields.
void Runner::expectRotation(const Args& a) {
    Vec3 r = target(a[2])->worldRotation().eulerDegrees();
    float want[3] = {coordinate(a[3].text, "x"), coordinate(a[4].text, "y"), coordinate(a[5].text, "z")};
    float seen[3] = {r.x, r.y, r.z};
    for (int i = 0; i < 3; ++i)
        if (angleDifference(want[i], seen[i]) > 0.01f)
            fail("rotation " + a[3].text + " " + a[4].text + " " + a[5].text, dumped(vec(r)));
}

void Runner::expectPosition(const Args& a) {
    Vec3 p = target(a[2])->worldPosition();
    // Depth is compared only when the script gives a z; each axis may differ by 0.001.
    Json want = Json::array({number(a[3].text, "x"), number(a[4].text, "y")});
    Json seen = Json::array({p.x, p.y});
    if (a.size() == 6) {
        want.push_back(number(a[5].text, "z"));
        seen.push_back(p.z);
    }
    if (!same(seen, want, 0.001)) fail("position " + dumped(want), dumped(seen));
}

// A value as a script writes it: a quoted text, true or false, none, or a number; a bare
// word compared with a text is that text.
Json Runner::wanted(const Token& v, bool textSeen) {
    // The order decides the meaning: quotes come first, so "none" in quotes is a text, while bare
    // true, false and none keep their special sense even against a text.
    if (v.quoted) return v.text;
    if (v.text == "true" || v.text == "false") return v.text == "true";
    if (v.text == "none") return nullptr;
    if (textSeen) return v.text;
    return number(v.text, "a value");
}

void Runner::expectValue(const Args& a) {
    const auto* read = engine_.registry().findValue(a[2].text);
    if (!read) usage("no process-wide value named " + a[2].text);
    // Bare words are not taken as texts here, so a text value has to be quoted or number rejects
    // it.
    Json want = wanted(a[3], false), seen = (*read)();
    if (!same(seen, want, 0.001)) fail(a[2].text + " = " + shown(want), shown(seen));
}

void Runner::expectField(const Args& a) {
    Object* o = target(a[2]);
    const FieldInfo* field = nullptr;
    const Component* comp = nullptr;
    // The first component with that type name is the one examined, and the search ends there
    // whether or not it has the field.
    for (Component* c : o->components)
        if (const ComponentType* t = engine_.screen()->typeOf(c); t && t->name == a[3].text) {
            comp = c;
            auto it = t->fields.find(a[4].text);
            if (it != t->fields.end()) field = &it->second;
            break;
        }
    // A missing component is a failed expectation, but a field the type does not declare is a
    // mistake in the script.
    if (!comp) fail("a " + a[3].text + " on " + a[2].text, "none");
    if (!field) usage(a[3].text + " has no field " + a[4].text);
    // The field is read first because its kind decides how a bare word is understood.
    Json seen = field->get(*comp), want = wanted(a[5], seen.is_string());
    if (!same(seen, want, 0.001)) fail(a[3].text + "." + a[4].text + " = " + shown(want), shown(seen));
}

void Runner::expectCount(const Args& a) {
    // The count is the last argument in both forms: an event name alone makes four tokens, and a
    // main field to match makes five.
    long long want = whole(a.back().text, "a count");
    // Every event's main field is a text: a name, a key, a line, a mode or an action.
    int seen = a.size() == 5 ? engine_.trace().count(a[2].text, nlohmann::ordered_json(a[3].text))
                             : engine_.trace().count(a[2].text);
    if (seen != want) fail(std::to_string(want) + " " + a[2].text + " events", std::to_string(seen));
}

// Writes one JSON object a line for each object visited. The ordered type keeps keys in the order
// they are set here.
void Runner::dump(Object* root) {
    Screen& s = *engine_.screen();
    // Fetched once for the whole tree; with no hook the map is empty and "drawn" is null
    // throughout.
    const auto drawn = hooks_.drawnTexts ? hooks_.drawnTexts() : std::map<const Object*, DrawnText>{};
    root->visit([&](Object& o) {
        nlohmann::ordered_json j;
        j["path"] = o.path();
        j["name"] = o.name;
        j["tag"] = o.tag;
        j["active"] = o.activeInTree();
        j["position"] = vec(o.worldPosition());
        // The same point a tap on this object would use.
        Vec2 c = centre(&o);
        j["screen"] = {c.x, c.y};
        j["rotation"] = vec(o.worldRotation().eulerDegrees());
        Picture p = engine_.host().picture(&o);
        // Null means the object has no image or sprite; an empty text means it has one with no
        // picture file.
        j["picture"] = (o.image || o.sprite) ? nlohmann::ordered_json(p.file ? p.name : "") : nullptr;
        j["text"] = o.label ? nlohmann::ordered_json(o.label->text) : nullptr;
        if (auto d = drawn.find(&o); d != drawn.end()) {
            const ScreenRect& b = d->second.box;
            j["drawn"] = {{"size", d->second.size}, {"box", {b.left, b.bottom, b.right, b.top}}};
        } else {
            j["drawn"] = nullptr;
        }
        // The first of image, sprite and label that exists supplies the colour.
        const Color* col = o.image ? &o.image->color : o.sprite ? &o.sprite->color : o.label ? &o.label->color : nullptr;
        j["color"] = col ? nlohmann::ordered_json::array({col->r, col->g, col->b, col->a}) : nullptr;
        auto comps = nlohmann::ordered_json::array();
        auto fields = nlohmann::ordered_json::object();
        for (Component* comp : o.components)
            if (const ComponentType* t = s.typeOf(comp)) {
                comps.push_back(t->name);
                auto f = nlohmann::ordered_json::object();
                // Fields come as Json while the line is built as ordered_json, so the value is
                // converted by way of its text.
                for (const auto& [name, info] : t->fields) f[name] = nlohmann::ordered_json::parse(dumped(info.get(*comp)));
                fields[t->name] = f;
            }
        j["components"] = comps;
        j["fields"] = fields;
        // An empty list is a button with no operations; null is no button at all.
        if (o.button) {
            auto binds = nlohmann::ordered_json::array();
            for (const auto& b : o.button->operations) binds.push_back(b.name);
            j["binds"] = binds;
        } else {
            j["binds"] = nullptr;
        }
        std::cout << dumped(j) << "\n";
    });
    if (!std::cout.flush()) usage("cannot write the dump to standard output");
}

}  // namespace esma
