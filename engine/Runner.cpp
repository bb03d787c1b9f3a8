#include "engine/Runner.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "engine/Object.h"

namespace esma {

namespace {

struct ScriptError {
    int status;
    std::string message;
};

[[noreturn]] void usage(const std::string& what) { throw ScriptError{2, what}; }

double number(const std::string& s, const char* what) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used == s.size() && std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    usage(std::string("expected ") + what + ", got '" + s + "'");
}

// Far past any script's need, and well inside what every number type here can hold.
constexpr double kMaxFrames = 1e9, kMaxCoordinate = 1e6;

long long whole(const std::string& s, const char* what, double most = kMaxFrames) {
    double v = number(s, what);
    if (v != std::floor(v) || v < 0) usage(std::string("expected ") + what + ", got '" + s + "'");
    if (v > most) usage(std::string(what) + " out of range: '" + s + "' (at most " + std::to_string((long long)most) + ")");
    return static_cast<long long>(v);
}

// A stored integer: 64 bits, written out or as a number with no fraction.
std::int64_t integer(const std::string& s) {
    try {
        size_t used = 0;
        long long v = std::stoll(s, &used, 10);
        if (used == s.size()) return v;
    } catch (const std::out_of_range&) {
        usage("integer out of range: '" + s + "'");
    } catch (const std::exception&) {
    }
    double v = number(s, "an integer");
    if (v != std::floor(v)) usage("expected an integer, got '" + s + "'");
    if (v < -9223372036854775808.0 || v >= 9223372036854775808.0) usage("integer out of range: '" + s + "'");
    return static_cast<std::int64_t>(v);
}

// A point or an angle in design units: finite and of a size a screen can have.
float coordinate(const std::string& s, const char* what) {
    double v = number(s, what);
    if (std::fabs(v) > kMaxCoordinate) usage(std::string(what) + " out of range: '" + s + "'");
    return float(v);
}

std::string dumped(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string dumped(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Compares a read value with the script's: numbers within a tolerance, texts exactly.
bool same(const Json& seen, const Json& want, double tolerance) {
    if (seen.is_number() && want.is_number()) return std::fabs(seen.get<double>() - want.get<double>()) <= tolerance;
    if (seen.is_array() && want.is_array()) {
        if (seen.size() != want.size()) return false;
        for (size_t i = 0; i < seen.size(); ++i)
            if (!same(seen[i], want[i], tolerance)) return false;
        return true;
    }
    return seen == want;
}

std::string shown(const Json& j) {
    if (j.is_null()) return "none";
    if (j.is_number_float() && j.get<double>() == std::floor(j.get<double>()) && std::fabs(j.get<double>()) < 1e15)
        return std::to_string(static_cast<long long>(j.get<double>()));
    return dumped(j);
}

Json vec(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

}  // namespace

std::vector<Runner::Token> Runner::split(const std::string& line, int lineNo) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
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
                if (line[j] == '\\' && j + 1 < line.size()) ++j;
                t.text += line[j];
            }
            if (j >= line.size()) throw ScriptError{2, "script:" + std::to_string(lineNo) + ": unclosed quote"};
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

int Runner::run(std::istream& script) {
    std::string line;
    line_ = 0;
    try {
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
            if (engine_.quitRequested() && !(args[0].text == "expect" && args.size() == 2 && args[1].text == "quit")) {
                usage("the app has quit; only 'expect quit' may follow");
            }
            command(args);
        }
    } catch (const ScriptError& e) {
        std::cerr << "script:" << line_ << ": " << e.message << "\n";
        return e.status;
    }
    return 0;
}

void Runner::runUntilQuit() {
    while (!engine_.quitRequested()) frame();
}

void Runner::frame() {
    next_.pointerDown = mouseDown_ || touches_ > 0;
    next_.touches = touches_;
    engine_.step(1.0 / fps_, next_);
    next_.keysDown.clear();
    next_.typed.clear();
    next_.backspaces = 0;
}

void Runner::frames(long long n) {
    for (long long i = 0; i < n && !engine_.quitRequested(); ++i) frame();
}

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

Object* Runner::target(const Token& t) {
    if (t.text.empty()) usage("expected a target");
    Object* o = find(t);
    if (!o) throw ScriptError{1, "expected a target " + t.text + " on screen " + engine_.screen()->name() + ", saw none"};
    return o;
}

Vec2 Runner::centre(Object* o) {
    Vec3 p = engine_.screen()->worldToScreen(o->worldPosition());
    return {p.x, p.y};
}

void Runner::command(const std::vector<Token>& a) {
    const std::string& c = a[0].text;
    auto need = [&](size_t lo, size_t hi) {
        if (a.size() - 1 < lo || a.size() - 1 > hi) usage("wrong number of arguments to '" + c + "'");
    };
    if (c == "wait") {
        need(1, 1);
        double s = number(a[1].text, "seconds");
        if (s < 0 || s * fps_ > kMaxFrames) usage("seconds out of range: '" + a[1].text + "'");
        frames(static_cast<long long>(std::ceil(s * fps_ - 1e-9)));
    } else if (c == "frames") {
        need(1, 1);
        frames(whole(a[1].text, "a frame count"));
    } else if (c == "tap") {
        need(1, 1);
        next_.pointer = centre(target(a[1]));
        mouseDown_ = true;
        frame();
        mouseDown_ = false;
        frame();
    } else if (c == "press" || c == "move") {
        need(2, 2);
        next_.pointer = {coordinate(a[1].text, "x"), coordinate(a[2].text, "y")};
        if (c == "press") mouseDown_ = true;
        frame();
    } else if (c == "release") {
        need(0, 0);
        mouseDown_ = false;
        frame();
    } else if (c == "drag") {
        need(3, 5);
        Vec2 from, to;
        long long steps = 10;
        // An object of that name is the target, whatever its name looks like.
        Object* start = a.size() <= 5 ? find(a[1]) : nullptr;
        if (start || a.size() == 4) {
            from = centre(start ? start : target(a[1]));
            to = {from.x + coordinate(a[2].text, "dx"), from.y + coordinate(a[3].text, "dy")};
            if (a.size() == 5) steps = whole(a[4].text, "a frame count");
        } else {
            need(4, 5);
            from = {coordinate(a[1].text, "x1"), coordinate(a[2].text, "y1")};
            to = {coordinate(a[3].text, "x2"), coordinate(a[4].text, "y2")};
            if (a.size() == 6) steps = whole(a[5].text, "a frame count");
        }
        if (steps < 1) usage("a drag takes at least one frame");
        next_.pointer = from;
        mouseDown_ = true;
        frame();
        for (long long i = 1; i <= steps && !engine_.quitRequested(); ++i) {
            float k = float(i) / float(steps);
            next_.pointer = {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
            frame();
        }
        mouseDown_ = false;
        frame();
    } else if (c == "touches") {
        need(1, 1);
        touches_ = int(whole(a[1].text, "a finger count", 10));
    } else if (c == "key") {
        need(1, 1);
        next_.keysDown.push_back(a[1].text == "Space" ? "space" : a[1].text);
        frame();
        frame();
    } else if (c == "type") {
        need(1, 1);
        next_.typed = a[1].text;
        frame();
    } else if (c == "erase") {
        need(1, 1);
        next_.backspaces = int(whole(a[1].text, "a count", 1e6));
        frame();
    } else if (c == "store") {
        need(3, 3);
        SettingsStore& s = hooks_.rawStore();
        if (a[1].text == "int") s.setInt(a[2].text, integer(a[3].text));
        else if (a[1].text == "text") s.setText(a[2].text, a[3].text);
        else usage("store takes int or text");
    } else if (c == "restart") {
        need(0, 1);
        std::string why;
        if (!hooks_.restart(a.size() == 2 ? a[1].text : std::string(), why)) usage(why);
        mouseDown_ = false;
        touches_ = 0;
    } else if (c == "mark") {
        engine_.trace().mark();
    } else if (c == "screenshot") {
        need(1, 1);
        std::string why;
        if (!hooks_.screenshot(a[1].text, why)) usage("cannot write " + a[1].text + ": " + why);
    } else if (c == "dump") {
        need(0, 1);
        if (a.size() == 2) dump(target(a[1]));
        else
            for (Object* r : engine_.screen()->roots()) dump(r);
    } else if (c == "expect") {
        expect(a);
    } else {
        usage("unknown command '" + c + "'");
    }
}

void Runner::expect(const std::vector<Token>& a) {
    if (a.size() < 2) usage("expect what?");
    const std::string& what = a[1].text;
    auto fail = [&](const std::string& want, const std::string& saw) {
        throw ScriptError{1, "expected " + want + ", saw " + saw};
    };
    auto need = [&](size_t lo, size_t hi) {
        if (a.size() - 2 < lo || a.size() - 2 > hi) usage("wrong number of arguments to 'expect " + what + "'");
    };
    Screen* screen = engine_.screen();
    if (what == "quit") {
        if (!engine_.quitRequested()) fail("the app to have quit", "it running on " + screen->name());
        return;
    }
    if (what == "screen") {
        need(1, 1);
        if (screen->name() != a[2].text) fail("screen " + a[2].text, screen->name());
    } else if (what == "store") {
        need(2, 2);
        SettingsStore& s = engine_.store();
        if (a[3].quoted) {
            std::string v = s.getText(a[2].text);
            if (v != a[3].text) fail("store " + a[2].text + " \"" + a[3].text + "\"", "\"" + v + "\"");
        } else {
            std::int64_t v = s.getInt(a[2].text);
            if (v != integer(a[3].text)) fail("store " + a[2].text + " " + a[3].text, std::to_string(v));
        }
    } else if (what == "picture") {
        need(2, 2);
        Object* o = target(a[2]);
        std::string seen = engine_.host().picture(o).file ? engine_.host().picture(o).name : std::string();
        if (seen != a[3].text) fail("picture \"" + a[3].text + "\" on " + a[2].text, "\"" + seen + "\"");
    } else if (what == "text") {
        need(2, 2);
        Object* o = target(a[2]);
        std::string seen = o->inputField ? o->inputField->text : o->label ? o->label->text : std::string();
        if (seen != a[3].text) fail("text \"" + a[3].text + "\" on " + a[2].text, "\"" + seen + "\"");
    } else if (what == "rotation") {
        need(4, 4);
        Vec3 r = target(a[2])->worldRotation().eulerDegrees();
        float want[3] = {coordinate(a[3].text, "x"), coordinate(a[4].text, "y"), coordinate(a[5].text, "z")};
        float seen[3] = {r.x, r.y, r.z};
        for (int i = 0; i < 3; ++i)
            if (angleDifference(want[i], seen[i]) > 0.01f)
                fail("rotation " + a[3].text + " " + a[4].text + " " + a[5].text, dumped(vec(r)));
    } else if (what == "position") {
        need(3, 4);
        Vec3 p = target(a[2])->worldPosition();
        Json want = Json::array({number(a[3].text, "x"), number(a[4].text, "y")});
        Json seen = Json::array({p.x, p.y});
        if (a.size() == 6) {
            want.push_back(number(a[5].text, "z"));
            seen.push_back(p.z);
        }
        if (!same(seen, want, 0.001)) fail("position " + dumped(want), dumped(seen));
    } else if (what == "value") {
        need(2, 2);
        const auto* read = engine_.registry().findValue(a[2].text);
        if (!read) usage("no process-wide value named " + a[2].text);
        Json want;
        const Token& v = a[3];
        if (v.quoted) want = v.text;
        else if (v.text == "true" || v.text == "false") want = v.text == "true";
        else if (v.text == "none") want = nullptr;
        else want = number(v.text, "a value");
        Json seen = (*read)();
        if (!same(seen, want, 0.001)) fail(a[2].text + " = " + shown(want), shown(seen));
    } else if (what == "field") {
        need(4, 4);
        Object* o = target(a[2]);
        const FieldInfo* field = nullptr;
        const Component* comp = nullptr;
        for (Component* c : o->components)
            if (const ComponentType* t = screen->typeOf(c); t && t->name == a[3].text) {
                comp = c;
                auto it = t->fields.find(a[4].text);
                if (it != t->fields.end()) field = &it->second;
                break;
            }
        if (!comp) fail("a " + a[3].text + " on " + a[2].text, "none");
        if (!field) usage(a[3].text + " has no field " + a[4].text);
        Json seen = field->get(*comp), want;
        const Token& v = a[5];
        if (v.quoted) want = v.text;
        else if (v.text == "true" || v.text == "false") want = v.text == "true";
        else if (v.text == "none") want = nullptr;
        else if (seen.is_string()) want = v.text;
        else want = number(v.text, "a value");
        if (!same(seen, want, 0.001)) fail(a[3].text + "." + a[4].text + " = " + shown(want), shown(seen));
    } else if (what == "count") {
        need(2, 3);
        long long want = whole(a.back().text, "a count");
        int seen;
        if (a.size() == 5) {
            // Every event's main field is a text: a name, a key, a line, a mode or an action.
            nlohmann::ordered_json value = a[3].text;
            seen = engine_.trace().count(a[2].text, value);
        } else {
            seen = engine_.trace().count(a[2].text);
        }
        if (seen != want) fail(std::to_string(want) + " " + a[2].text + " events", std::to_string(seen));
    } else {
        usage("unknown expectation '" + what + "'");
    }
}

void Runner::dump(Object* root) {
    Screen& s = *engine_.screen();
    root->visit([&](Object& o) {
        nlohmann::ordered_json j;
        j["path"] = o.path();
        j["name"] = o.name;
        j["tag"] = o.tag;
        j["active"] = o.activeInTree();
        j["position"] = vec(o.worldPosition());
        Vec2 c = centre(&o);
        j["screen"] = {c.x, c.y};
        j["rotation"] = vec(o.worldRotation().eulerDegrees());
        Picture p = engine_.host().picture(&o);
        j["picture"] = (o.image || o.sprite) ? nlohmann::ordered_json(p.file ? p.name : "") : nullptr;
        j["text"] = o.label ? nlohmann::ordered_json(o.label->text) : nullptr;
        const Color* col = o.image ? &o.image->color : o.sprite ? &o.sprite->color : o.label ? &o.label->color : nullptr;
        j["color"] = col ? nlohmann::ordered_json::array({col->r, col->g, col->b, col->a}) : nullptr;
        auto comps = nlohmann::ordered_json::array();
        auto fields = nlohmann::ordered_json::object();
        for (Component* comp : o.components)
            if (const ComponentType* t = s.typeOf(comp)) {
                comps.push_back(t->name);
                auto f = nlohmann::ordered_json::object();
                for (const auto& [name, info] : t->fields) f[name] = nlohmann::ordered_json::parse(dumped(info.get(*comp)));
                fields[t->name] = f;
            }
        j["components"] = comps;
        j["fields"] = fields;
        if (o.button) {
            auto binds = nlohmann::ordered_json::array();
            for (const auto& b : o.button->operations) binds.push_back(b.name);
            j["binds"] = binds;
        } else {
            j["binds"] = nullptr;
        }
        std::cout << dumped(j) << "\n";
    });
    std::cout.flush();
}

}  // namespace esma
