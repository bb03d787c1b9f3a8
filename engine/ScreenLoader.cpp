/*
 * Turns the JSON of a screen design into a Screen, throwing a DesignError that names the file and
 * the place in the JSON when a check fails. ScreenLoader parses the text, merges a shared layout
 * with the screen's strings and hands the result to a Build made for that one design. Build
 * collects templates first, then makes the object tree while it queues components and button
 * binds. It works off the two queues only after the tree stands, because fields look up objects by
 * path and binds look up components. The size and depth limits are checked before the work they
 * bound.
 */
#include "engine/ScreenLoader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "host/ScreenHost.h"

namespace esma {

namespace {

// Everything a design may say of an object; anything else is a typing mistake.
const std::set<std::string> kObjectKeys = {"name",   "tag",    "active",      "interface", "position", "rotation",
                                           "scale",  "size",   "image",       "sprite",    "label",    "button",
                                           "inputField", "animator", "particles", "sounds", "components", "children",
                                           "use",    "with",   "comment", "repeat"};

// Far beyond what any screen needs, and small enough that no design can exhaust the stack,
// the memory or the loader's time.
constexpr int kMostDepth = 64;           // objects inside objects
// Bounds columns and perPage as well as count, so the grid arithmetic in repeated() stays within
// int.
constexpr int kMostRepeat = 10000;       // copies one repeat makes
// Checked twice: repeated() refuses a count that can't fit before it builds the copies, and
// object() counts each object as it is made.
constexpr size_t kMostObjects = 20000;   // objects on one screen
// The root counts as the first level, so 512 nested arrays pass and a 513th is refused.
constexpr int kMostJsonDepth = 512;      // arrays and objects inside each other, in the text
// The default limit in both directions; numberAt() compares in double, before a value is narrowed
// to float or int.
constexpr double kMostNumber = 1e9;      // any coordinate, size or rate
// Designs give angles in degrees while the ring's rotation is computed in radians: 90 degrees
// becomes about 1.5708.
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// Where the JSON first nests more than kMostJsonDepth deep, if it does: found without recursion
// of its own, so that a hostile design is refused before anything copies, walks or prints it.
// The path is cut after a few steps, as the rest of it is the same step hundreds of times.
std::optional<std::string> tooDeep(const Json& root) {
    // A text, a number or the discarded value of a failed parse has no levels, so it passes here
    // and is left to the caller's own type checks.
    if (!root.is_structured()) return std::nullopt;
    // One open container on the way down: the child it stands on, and that child's index, which
    // names the step when the container is an array.
    struct Level {
        const Json* j;
        Json::const_iterator at;
        size_t index;
    };
    std::vector<Level> path{{&root, root.cbegin(), 0}};
    while (!path.empty()) {
        // Steps the innermost container on to its next child. It looks up path.back() when called,
        // so after a pop it moves the parent and not the level that has gone.
        auto next = [&] {
            ++path.back().at;
            ++path.back().index;
        };
        Level& top = path.back();
        // A finished container is dropped and its parent, whose iterator still stands on it, moves
        // past it. Without that step the parent would open the same child again without end.
        if (top.at == top.j->cend()) {
            path.pop_back();
            if (!path.empty()) next();
        } else if (!top.at->is_structured()) {
            next();
        } else if (path.size() < size_t(kMostJsonDepth)) {
            // The child's address is taken before push_back, which may move the levels in memory
            // and leave top dangling. The parent's iterator stays on the child, so the path can be
            // spelled out later.
            const Json* child = &*top.at;
            path.push_back({child, child->cbegin(), 0});
        } else {
            // Gives for example "/objects/0/children/0/…": keys for objects, indexes for arrays.
            constexpr size_t kShown = 4;
            std::string where;
            for (size_t i = 0; i < path.size() && i < kShown; ++i)
                where += "/" + (path[i].j->is_object() ? path[i].at.key() : std::to_string(path[i].index));
            return where + (path.size() > kShown ? "/…" : "");
        }
    }
    return std::nullopt;
}

// Checked as soon as a text is read, before any other step looks into it.
void refuseDeep(const Json& j, const std::string& file) {
    // Expects a parsed value. The place is already cut short by tooDeep(), so the message stays
    // readable.
    if (auto at = tooDeep(j))
        throw DesignError(file + ": " + *at + ": nested more than " + std::to_string(kMostJsonDepth) + " deep");
}

// "{key}" in a text takes the value of that name; a text that is "{key}" alone takes the value
// as it is, so numbers stay numbers. Names without a value are left for a later fill: a
// layout's strings first, then each template's own values.
Json fill(const Json& j, const Json& values) {
    // The size test keeps "{}" out, as it holds no name. "{count}" with count 3 returns the number
    // 3. "{a} {b}" also begins and ends with braces, but "a} {b" is no name in values, so it goes
    // on to the replacement below.
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() > 2 && s.front() == '{' && s.back() == '}' && values.contains(s.substr(1, s.size() - 2)))
            return values[s.substr(1, s.size() - 2)];
        // Names are replaced one after another over the same text, so a value that itself contains
        // "{other}" is filled too if other comes later in values.
        for (auto it = values.begin(); it != values.end(); ++it) {
            std::string key = "{" + it.key() + "}";
            // Inside a longer text a value that is no string is written as JSON: "Level {i}" with
            // i 3 becomes "Level 3".
            std::string value = it->is_string() ? it->get<std::string>() : it->dump();
            // The search goes on behind the inserted value, so a value that contains its own
            // "{key}" is not replaced over and over.
            for (size_t p = s.find(key); p != std::string::npos; p = s.find(key, p + value.size()))
                s.replace(p, key.size(), value);
        }
        return s;
    }
    // Starts from a copy and overwrites each value in place. Keys are not filled, only what stands
    // under them.
    Json out = j;
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = fill(it.value(), values);
    if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i) out[i] = fill(j[i], values);
    return out;
}

// A component of the design, kept until the object tree is complete. The entry is a copy because
// the JSON it comes from is a temporary made by repeated(). The object pointer stays good while
// the tree grows, as each Object is held by unique_ptr and does not move in memory.
struct PendingComponent {
    Object* object;
    Json entry;
    std::string path;
};

// The work of loading one screen. Its templates, counters and queues pile up during run(), which
// gives the screen away at its end, so each Build serves one run. It is also the LoadContext that
// field setters are handed, through which they reach pictures and objects.
class Build : public LoadContext {
public:
    // Registry, resources and host are kept as references and must outlive the Build.
    Build(const Registry& registry, Resources& resources, ScreenHost& host, std::string file)
        : registry_(registry), resources_(resources), host_(host), file_(std::move(file)) {}

    // The order matters: templates before the objects that use them, the whole tree before
    // components, and components before binds.
    std::unique_ptr<Screen> run(const std::string& name, const Json& design) {
        screen_ = std::make_unique<Screen>(name);
        if (!design.is_object()) fail("", "a design is a JSON object");
        refuseDeep(design, file_);  // a layout filled with its strings nests as deep as both
        for (auto it = design.begin(); it != design.end(); ++it)
            if (it.key() != "camera" && it.key() != "templates" && it.key() != "objects" && it.key() != "comment" &&
                it.key() != "pieces")
                fail("/" + it.key(), "unknown key '" + it.key() + "'");
        // Pieces come before the design's own templates, because addTemplates() lets the later one
        // win.
        if (design.contains("pieces")) pieces(design["pieces"]);
        if (design.contains("templates")) {
            if (!design["templates"].is_object()) fail("/templates", "expected templates by name");
            addTemplates(design["templates"], "/templates");
        }
        // Needs the final set of templates, since a screen's own template may close or break a
        // cycle among those of its pieces. It runs before the first expansion, so that a cycle is
        // reported by name and not as objects nested too deep.
        checkTemplateCycles();
        if (design.contains("camera")) camera(design["camera"]);
        // A design without objects is allowed and gives a screen with no designed objects.
        const Json objects = design.value("objects", Json::array());
        if (!objects.is_array()) fail("/objects", "expected a list of objects");
        for (size_t i = 0; i < objects.size(); ++i) {
            // All copies of one repeat share this place in messages, as they come from the same
            // entry in the design.
            std::string at = "/objects/" + std::to_string(i);
            // The interface flag is read from the root object only and handed down to everything
            // below it. Depth starts at 1.
            for (const Json& j : repeated(objects[i], at))
                screen_->addRoot(object(j, at, flag(j, "interface", at, false), 1));
        }
        // A field may name an object anywhere on the screen, even one designed later, so no
        // component is made until every object is in the tree.
        for (auto& p : pending_) component(p);
        // Comes last, as a bind can call a component on any object.
        for (auto& b : binds_) bind(b);
        return std::move(screen_);
    }

    // Templates shared by several screens, from Screens/Layouts.
    void pieces(const Json& list) {
        if (!list.is_array()) fail("/pieces", "expected a list of layout names");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = "/pieces/" + std::to_string(i);
            if (!list[i].is_string()) fail(at, "expected a layout name");
            auto text = resources_.layoutDesign(list[i].get<std::string>());
            if (!text) fail(at, "no layout named '" + list[i].get<std::string>() + "'");
            // Parsing without exceptions yields a discarded value for bad text. It passes
            // refuseDeep() and is then caught by the is_object() test below, with the same message
            // as a piece without templates.
            Json piece = Json::parse(*text, nullptr, false);
            // refuseDeep() names the piece's file; catching and failing again adds the place in
            // this design that asked for the piece.
            try {
                refuseDeep(piece, "Screens/Layouts/" + list[i].get<std::string>() + ".json");
            } catch (const DesignError& e) {
                fail(at, e.what());
            }
            if (!piece.is_object() || !piece.contains("templates") || !piece["templates"].is_object())
                fail(at, "Screens/Layouts/" + list[i].get<std::string>() + ".json has no templates");
            addTemplates(piece["templates"], at);
        }
    }

    // A later template of the same name replaces an earlier one: a screen's own win over its pieces'.
    void addTemplates(const Json& byName, const std::string& at) {
        for (auto it = byName.begin(); it != byName.end(); ++it) {
            if (!it->is_object()) fail(at + "/" + it.key(), "a template is an object");
            // The body and its place are replaced together, so a cycle message points to the
            // template that won and not to the one it replaced.
            templates_[it.key()] = it.value();
            templateAt_[it.key()] = at + "/" + it.key();
        }
    }

    // The templates each template uses, wherever in it: a template that comes back to itself
    // would make objects without end.
    void checkTemplateCycles() {
        // Works in two steps: first it notes which templates each one names under "use", at any
        // depth and under any key, then it walks that graph depth first.
        std::map<std::string, std::set<std::string>> uses;
        for (auto it = templates_.begin(); it != templates_.end(); ++it) {
            std::vector<const Json*> stack{&it.value()};
            while (!stack.empty()) {
                const Json* j = stack.back();
                stack.pop_back();
                if (j->is_object() && j->contains("use") && (*j)["use"].is_string())
                    uses[it.key()].insert((*j)["use"].get<std::string>());
                if (j->is_structured())
                    for (const Json& c : *j) stack.push_back(&c);
            }
        }
        std::map<std::string, int> state;  // 1 on the current path, 2 done
        std::vector<std::string> path;
        std::function<void(const std::string&)> visit = [&](const std::string& name) {
            // A template that is already done is not walked again. A name without a template is
            // passed over here, and expand() refuses it if an object really uses it.
            if (state[name] == 2 || !templates_.contains(name)) return;
            path.push_back(name);
            // Reaching a template still on the current path closes a cycle. The name has just been
            // pushed a second time, so printing from its first place shows the loop alone: the
            // path A, B, C, B gives "B → C → B", without A.
            if (state[name] == 1) {
                std::string cycle;
                for (size_t i = std::find(path.begin(), path.end(), name) - path.begin(); i < path.size(); ++i)
                    cycle += (cycle.empty() ? "" : " → ") + path[i];
                fail(templateAt_[name], "templates use each other in a cycle: " + cycle);
            }
            state[name] = 1;
            // Looking up uses[name] may add entries for other names during the recursion; a
            // std::map keeps its elements in place, so the set being looped over here stays valid.
            for (const std::string& next : uses[name]) visit(next);
            state[name] = 2;
            path.pop_back();
        };
        // Every template is a starting point, so a cycle is refused even if no object uses the
        // templates in it.
        for (auto it = templates_.begin(); it != templates_.end(); ++it) visit(it.key());
    }

    // An empty name means no picture and is no error. The exception for an unknown name carries no
    // place; pictureAt(), color() and component() catch it and add theirs.
    Picture picture(const std::string& name) override {
        if (name.empty()) return {};
        Picture p = resources_.picture(name);
        if (!p) throw DesignError("unknown picture '" + name + "'");
        return p;
    }

    // Field setters call this while component() runs, when the tree is complete. An empty path
    // gives null, while a path that leads nowhere is an error.
    Object* object(const std::string& path) override {
        if (path.empty()) return nullptr;
        Object* o = screen_->find(path);
        if (!o) throw DesignError("no object at '" + path + "'");
        return o;
    }

private:
    // A button's wish to call an operation, kept with its place in the design because it is
    // resolved long after that part of the JSON was read.
    struct PendingBind {
        Object* object;
        std::string operation;
        std::string path;
    };

    // Gives messages of the form "file: /objects/0/size: expected …"; an empty place is shown as
    // "/".
    [[noreturn]] void fail(const std::string& at, const std::string& what) const {
        throw DesignError(file_ + ": " + (at.empty() ? "/" : at) + ": " + what);
    }

    // The fallback stands in only for a missing key; a key that is there with another type, null
    // included, is an error. The other readers below treat their keys the same way.
    std::string text(const Json& j, const std::string& key, const std::string& at, const std::string& fallback) {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_string()) fail(at + "/" + key, "expected a text");
        return j[key].get<std::string>();
    }

    bool flag(const Json& j, const std::string& key, const std::string& at, bool fallback) {
        if (!j.is_object() || !j.contains(key)) return fallback;
        if (!j[key].is_boolean()) fail(at + "/" + key, "expected true or false");
        return j[key].get<bool>();
    }

    // Both limits are themselves allowed. The test is written as a negation so that NaN, for which
    // every comparison is false, is refused as well.
    double numberAt(const Json& j, const std::string& at, double lo, double hi) {
        if (!j.is_number()) fail(at, "expected a number");
        double v = j.get<double>();
        if (!(v >= lo && v <= hi)) fail(at, "number out of range: " + j.dump() + " (from " + shortNumber(lo) + " to " + shortNumber(hi) + ")");
        return v;
    }

    float real(const Json& j, const std::string& key, const std::string& at, float fallback, double lo = -kMostNumber,
               double hi = kMostNumber) {
        return j.contains(key) ? float(numberAt(j[key], at + "/" + key, lo, hi)) : fallback;
    }

    // The range is checked before the conversion to int, so that can't overflow. 3.0 counts as
    // whole, 2.5 does not.
    int whole(const Json& j, const std::string& key, const std::string& at, int fallback, int lo, int hi) {
        if (!j.contains(key)) return fallback;
        double v = numberAt(j[key], at + "/" + key, lo, hi);
        if (v != std::floor(v)) fail(at + "/" + key, "expected a whole number");
        return int(v);
    }

    // Stream formatting keeps limits short in messages: 1e9 reads "1e+09", where std::to_string
    // would give "1000000000.000000".
    static std::string shortNumber(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }

    // One number fills all three coordinates, so a scale of 2 is (2, 2, 2). With two numbers z
    // comes from the fallback: a scale of [2, 3] gets z 1, a camera position of [0, 5] keeps z at
    // -10. The fallback's x and y are not used.
    Vec3 vec(const Json& j, const std::string& at, Vec3 fallback) {
        if (j.is_number()) {
            float v = float(numberAt(j, at, -kMostNumber, kMostNumber));
            return {v, v, v};
        }
        if (!j.is_array() || j.size() < 2 || j.size() > 3) fail(at, "expected [x, y] or [x, y, z]");
        float v[3] = {0, 0, fallback.z};
        for (size_t i = 0; i < j.size(); ++i) v[i] = float(numberAt(j[i], at + "/" + std::to_string(i), -kMostNumber, kMostNumber));
        return {v[0], v[1], v[2]};
    }

    // The reader is the one for component fields, so its errors know nothing of the design's
    // layout; the place is added here.
    Color color(const Json& j, const std::string& at) {
        Color c;
        try {
            fields::read(j, c, *this);
        } catch (const std::exception& e) {
            fail(at, e.what());
        }
        return c;
    }

    // Wraps picture() to add the place. An empty name passes and yields an empty Picture.
    Picture pictureAt(const Json& j, const std::string& at) {
        if (!j.is_string()) fail(at, "expected a picture name");
        try {
            return picture(j.get<std::string>());
        } catch (const DesignError& e) {
            fail(at, e.what());
        }
    }

    // A member left out keeps the default set in Camera. The canvas is placed last, once the
    // position is set.
    void camera(const Json& j) {
        if (j.contains("position")) screen_->camera.position = vec(j["position"], "/camera/position", {0, 0, -10});
        if (j.contains("background")) screen_->camera.background = color(j["background"], "/camera/background");
        screen_->canvas().localPosition = screen_->screenToWorld({0, 0, 10});
    }

    // A template fills in what the object leaves out; "{key}" in its texts takes the "with" values.
    Json expand(const Json& j, const std::string& at) {
        if (!j.is_object()) fail(at, "expected an object");
        // An object that uses no template is returned as it is, with no filling of its texts.
        if (!j.contains("use")) return j;
        const std::string name = text(j, "use", at, "");
        if (!templates_.contains(name)) fail(at + "/use", "unknown template '" + name + "'");
        const Json with = j.value("with", Json::object());
        if (!with.is_object()) fail(at + "/with", "expected values by name");
        // Fills the template's whole body, including the "with" of objects nested in it. So a
        // child {"use": "B", "with": {"x": "{n}"}} gets the outer n first and hands it on when
        // object() later expands that child.
        Json out = fill(templates_[name], with);
        // The object's own members replace the template's whole: a "label" given here drops the
        // template's label with all its members, as nothing is merged. They are added after the
        // filling, so the "with" values don't touch them.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "use" && it.key() != "with") out[it.key()] = it.value();
        return out;
    }

    // {"repeat": {"count", "columns", "origin", "spacing", "rowShift", "perPage", "pageStep", "values"},
    // "use": …} lays copies out on a grid, row by row from the origin, page after page; each copy's
    // "with" also has n (1…count), i, row, col, page, and its entry of each list in "values".
    // With "ring": {"radius", "step", "axis"} in place of the grid's members, the copies go round
    // the origin, as the drum's rows do: the first stands radius in front of it (towards the
    // camera), and copy i is the first turned by i·step degrees about the axis through the origin
    // ("x", the default, or "y"), which gives it its position and its rotation.
    std::vector<Json> repeated(const Json& j, const std::string& at) {
        // An object without a repeat is a list of one, so callers treat both cases alike.
        if (!j.is_object() || !j.contains("repeat")) return {expand(j, at)};
        const Json& r = j["repeat"];
        std::string repeatAt = at + "/repeat";
        requireKeys(r, repeatAt, {"count", "columns", "origin", "spacing", "rowShift", "perPage", "pageStep", "values", "ring"});
        // A missing count is 0 and makes no copies.
        int count = whole(r, "count", repeatAt, 0, 0, kMostRepeat);
        int columns = whole(r, "columns", repeatAt, 1, 1, kMostRepeat);
        Vec3 origin = r.contains("origin") ? vec(r["origin"], repeatAt + "/origin", {}) : Vec3{};
        Vec3 spacing = r.contains("spacing") ? vec(r["spacing"], repeatAt + "/spacing", {}) : Vec3{};
        float shift = real(r, "rowShift", repeatAt, 0);
        // By default one page holds all the copies, so page stays 0. The least value is 1, for
        // perPage as for columns, because both are divisors below.
        int perPage = whole(r, "perPage", repeatAt, std::max(count, 1), 1, kMostRepeat);
        Vec3 pageStep = r.contains("pageStep") ? vec(r["pageStep"], repeatAt + "/pageStep", {}) : Vec3{};
        std::optional<Ring> circle;
        if (r.contains("ring")) circle = ring(r, repeatAt);
        const Json values = r.value("values", Json::object());
        if (!values.is_object()) fail(repeatAt + "/values", "expected lists by name");
        // Each list needs an entry for every copy; entries beyond count are ignored.
        for (auto it = values.begin(); it != values.end(); ++it)
            if (!it->is_array() || int(it->size()) < count)
                fail(repeatAt + "/values/" + it.key(), "expected a list of " + std::to_string(count));
        // Refused before any copy is built. This counts the copies alone, not their children,
        // which object() counts as they are made.
        if (count + objects_ > kMostObjects) fail(repeatAt + "/count", "more than " + std::to_string(kMostObjects) + " objects on one screen");
        std::vector<Json> out;
        for (int i = 0; i < count; ++i) {
            // With perPage 6 and columns 3, copy i = 10 is on page 1, within 4, so row 1 and col
            // 1. Rows start again at 0 on each page.
            int page = i / perPage, within = i % perPage;
            int row = within / columns, col = within % columns;
            Json copy = j;
            copy.erase("repeat");
            Json with = copy.value("with", Json::object());
            // n is a text while the other counters are numbers: "{n}" alone can thus be a label's
            // text, which must be a string, and "{i}" alone can stand where a number is expected.
            with["n"] = std::to_string(i + 1);
            with["i"] = i;
            with["row"] = row;
            with["col"] = col;
            with["page"] = page;
            // Set last, so a list in "values" wins over a counter or a "with" value of the same
            // name.
            for (auto it = values.begin(); it != values.end(); ++it) with[it.key()] = (*it)[i];
            copy["with"] = with;
            // The counters reach the texts through a template only, as expand() fills nothing
            // without a "use". The "with" has then served its purpose and is dropped.
            Json e = expand(copy, at);
            e.erase("with");
            if (circle) {
                double degrees = i * circle->step;
                // Copy 0 is not turned and stands at the origin plus (0, 0, -radius). With a step
                // of 30, copy 3 is turned by 90 degrees.
                Vec3 p = origin + Quat::axisAngle(circle->axis, degrees * kRadiansPerDegree).rotate({0, 0, -circle->radius});
                e["position"] = Json::array({p.x, p.y, p.z});
                // The axis has a single 1, so just one of the three angles differs from 0 and the
                // order in which they are applied makes no difference.
                e["rotation"] = Json::array({circle->axis.x * degrees, circle->axis.y * degrees, circle->axis.z * degrees});
            } else {
                // Replaces any position the object or its template gives. With origin [0, 0],
                // spacing [10, -20], rowShift 5 and columns 3, copy 4 has row 1 and col 1 and
                // lands at x = 10 + 5 = 15, y = -20. Only odd rows are shifted, and z is the
                // origin's throughout. Going through JSON, the result gets the same range check in
                // object() as a written position.
                e["position"] = Json::array({origin.x + col * spacing.x + (row % 2) * shift + page * pageStep.x,
                                             origin.y + row * spacing.y + page * pageStep.y, origin.z});
            }
            out.push_back(e);
        }
        return out;
    }

    // The checked form of "ring". The radius is above 0, and the axis is a unit vector along x or
    // y, as repeated() uses it both to turn by and to spread the angle over x, y and z.
    struct Ring {
        float radius;
        double step;  // degrees from one copy to the next
        Vec3 axis;
    };

    // A ring places its copies itself, so the grid's members would only mislead the reader.
    Ring ring(const Json& r, const std::string& repeatAt) {
        for (const char* grid : {"columns", "spacing", "rowShift", "perPage", "pageStep"})
            if (r.contains(grid))
                fail(repeatAt + "/" + grid, std::string("'") + grid + "' lays out a grid; a ring places its copies itself");
        const Json& j = r["ring"];
        std::string ringAt = repeatAt + "/ring";
        requireKeys(j, ringAt, {"radius", "step", "axis"});
        if (!j.contains("radius")) fail(ringAt, "a ring needs a radius");
        if (!j.contains("step")) fail(ringAt, "a ring needs a step, in degrees from one copy to the next");
        Ring out;
        // The range lets 0 through, so the next line refuses it: with no radius all copies would
        // stand on the origin.
        out.radius = real(j, "radius", ringAt, 0, 0, kMostNumber);
        if (!(out.radius > 0)) fail(ringAt + "/radius", "expected a radius above 0");
        // Kept as a double, since it is multiplied by the copy's number and a rounding error would
        // grow with it. A negative step goes round the other way.
        out.step = numberAt(j["step"], ringAt + "/step", -360, 360);
        std::string axis = text(j, "axis", ringAt, "x");
        if (axis == "x") out.axis = {1, 0, 0};
        else if (axis == "y") out.axis = {0, 1, 0};
        else fail(ringAt + "/axis", "expected x or y (about z, every copy would stay where the first is)");
        return out;
    }

    // Makes one object and, by recursion, all below it. Expects j already expanded, as repeated()
    // returns it. The depth limit bounds the recursion: 64 levels pass, the 65th is refused.
    std::unique_ptr<Object> object(const Json& j, const std::string& at, bool interface, int depth) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!kObjectKeys.count(it.key())) fail(at + "/" + it.key(), "unknown key '" + it.key() + "'");
        if (depth > kMostDepth) fail(at, "objects nested more than " + std::to_string(kMostDepth) + " deep");
        // Counts before the object is made, over the whole screen and not per root.
        if (++objects_ > kMostObjects) fail(at, "more than " + std::to_string(kMostObjects) + " objects on one screen");
        auto o = std::make_unique<Object>();
        o->name = text(j, "name", at, "");
        o->tag = text(j, "tag", at, "");
        o->active = flag(j, "active", at, true);
        o->interface = interface;
        // Here and below, a key left out keeps the default that Object sets.
        if (j.contains("position")) o->localPosition = vec(j["position"], at + "/position", {});
        if (j.contains("rotation")) o->localRotation = Quat::euler(vec(j["rotation"], at + "/rotation", {}));
        if (j.contains("scale")) o->localScale = vec(j["scale"], at + "/scale", {1, 1, 1});
        if (j.contains("size")) {
            Vec3 s = vec(j["size"], at + "/size", {});
            // Only x and y count, so a single number makes a square.
            o->size = {s.x, s.y};
        }
        parts(*o, j, at);
        if (j.contains("components")) {
            const Json& list = j["components"];
            if (!list.is_array()) fail(at + "/components", "expected a list");
            // Queued before the children's, so pending_ holds components in design order, parents
            // first. That order decides which component bind() finds first on the screen.
            for (size_t i = 0; i < list.size(); ++i)
                pending_.push_back({o.get(), list[i], at + "/components/" + std::to_string(i)});
        }
        if (j.contains("children")) {
            const Json& list = j["children"];
            if (!list.is_array()) fail(at + "/children", "expected a list");
            for (size_t i = 0; i < list.size(); ++i) {
                std::string childAt = at + "/children/" + std::to_string(i);
                // Children are expanded only now, one level at a time, so templates used inside
                // templates need no step of their own.
                for (const Json& c : repeated(list[i], childAt)) o->addChild(object(c, childAt, interface, depth + 1));
            }
        }
        return o;
    }

    // Refuses misspelled keys, but says nothing of missing ones; the callers either have a
    // fallback or test for those themselves.
    void requireKeys(const Json& j, const std::string& at, std::initializer_list<const char*> keys) {
        if (!j.is_object()) fail(at, "expected an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) fail(at + "/" + it.key(), "unknown key '" + it.key() + "'");
        }
    }

    // Reads what an object shows and does; a part that isn't in the design stays unset. Each
    // image, sprite, label, input field, animator or particle part is filled first and then
    // assigned whole. The object must keep its address afterwards, as binds_ points to it.
    void parts(Object& o, const Json& j, const std::string& at) {
        if (j.contains("image")) {
            const Json& p = j["image"];
            std::string partAt = at + "/image";
            requireKeys(p, partAt, {"picture", "color", "alphaHitThreshold", "catchesPresses"});
            ImagePart part;
            if (p.contains("picture")) part.picture = pictureAt(p["picture"], partAt + "/picture");
            if (p.contains("color")) part.color = color(p["color"], partAt + "/color");
            part.alphaHitThreshold = real(p, "alphaHitThreshold", partAt, 0, 0, 1);
            part.catchesPresses = flag(p, "catchesPresses", partAt, true);
            o.image = part;
        }
        if (j.contains("sprite")) {
            const Json& p = j["sprite"];
            std::string partAt = at + "/sprite";
            requireKeys(p, partAt, {"picture", "color"});
            SpritePart part;
            if (p.contains("picture")) part.picture = pictureAt(p["picture"], partAt + "/picture");
            if (p.contains("color")) part.color = color(p["color"], partAt + "/color");
            o.sprite = part;
        }
        if (j.contains("label")) {
            const Json& p = j["label"];
            std::string partAt = at + "/label";
            requireKeys(p, partAt, {"text", "font", "size", "color", "align"});
            LabelPart part;
            part.text = text(p, "text", partAt, "");
            part.font = text(p, "font", partAt, "sans");
            part.size = real(p, "size", partAt, 48, 1, 2000);
            if (p.contains("color")) part.color = color(p["color"], partAt + "/color");
            std::string align = text(p, "align", partAt, "center");
            // "center" sets nothing and so relies on the default alignment of LabelPart.
            if (align == "left") part.align = Align::Left;
            else if (align == "right") part.align = Align::Right;
            else if (align != "center") fail(partAt + "/align", "expected left, center or right");
            o.label = part;
        }
        if (j.contains("button")) {
            const Json& p = j["button"];
            std::string partAt = at + "/button";
            requireKeys(p, partAt, {"binds"});
            // Set before the binds are queued, as bind() later writes to this button without
            // testing for it. A button without binds is still a button.
            o.button = ButtonPart{};
            const Json binds = p.value("binds", Json::array());
            if (!binds.is_array()) fail(partAt + "/binds", "expected a list of \"Component.operation\"");
            for (size_t i = 0; i < binds.size(); ++i) {
                if (!binds[i].is_string()) fail(partAt + "/binds/" + std::to_string(i), "expected \"Component.operation\"");
                // Only the form is checked here. Type and operation are looked up in bind(), when
                // the components exist.
                binds_.push_back({&o, binds[i].get<std::string>(), partAt + "/binds/" + std::to_string(i)});
            }
        }
        if (j.contains("inputField")) {
            const Json& p = j["inputField"];
            std::string partAt = at + "/inputField";
            requireKeys(p, partAt, {"text", "placeholder", "allowed", "characterLimit", "focused"});
            InputFieldPart part;
            part.text = text(p, "text", partAt, "");
            part.placeholder = text(p, "placeholder", partAt, "");
            part.allowed = text(p, "allowed", partAt, "");
            part.characterLimit = whole(p, "characterLimit", partAt, 0, 0, 100000);
            part.focused = flag(p, "focused", partAt, false);
            o.inputField = part;
        }
        if (j.contains("animator")) animator(o, j["animator"], at + "/animator");
        if (j.contains("particles")) particles(o, j["particles"], at + "/particles");
        if (j.contains("sounds")) {
            const Json& list = j["sounds"];
            if (!list.is_array()) fail(at + "/sounds", "expected a list of sound names");
            for (size_t i = 0; i < list.size(); ++i) {
                std::string soundAt = at + "/sounds/" + std::to_string(i);
                if (!list[i].is_string()) fail(soundAt, "expected a sound name");
                std::string name = list[i].get<std::string>();
                // An empty name still adds a player, without a sound, so soundPlayers keeps the
                // length and order of the list in the design.
                Sound s = name.empty() ? Sound{} : resources_.sound(name);
                if (!name.empty() && !s) fail(soundAt, "unknown sound '" + name + "'");
                o.soundPlayers.push_back({s});
            }
        }
    }

    // Each key is a trigger's name and each value its key frames, kept in the order written. A
    // clip in clips has at least one frame, as an empty list is refused.
    void animator(Object& o, const Json& j, const std::string& at) {
        if (!j.is_object()) fail(at, "expected triggers, each a list of key frames");
        AnimatorPart part;
        for (auto it = j.begin(); it != j.end(); ++it) {
            std::string clipAt = at + "/" + it.key();
            if (!it->is_array() || it->empty()) fail(clipAt, "expected a list of key frames");
            std::vector<KeyFrame> clip;
            for (size_t i = 0; i < it->size(); ++i) {
                const Json& k = (*it)[i];
                std::string frameAt = clipAt + "/" + std::to_string(i);
                requireKeys(k, frameAt, {"time", "position", "rotation", "scale"});
                KeyFrame f;
                f.time = real(k, "time", frameAt, 0, 0, 1e6);
                // Position, rotation and scale are set only if the frame gives them; otherwise
                // KeyFrame's own defaults stay.
                if (k.contains("position")) f.position = vec(k["position"], frameAt + "/position", {});
                if (k.contains("rotation")) f.rotation = vec(k["rotation"], frameAt + "/rotation", {});
                if (k.contains("scale")) f.scale = vec(k["scale"], frameAt + "/scale", {1, 1, 1});
                clip.push_back(f);
            }
            part.clips[it.key()] = clip;
        }
        o.animator = part;
    }

    void particles(Object& o, const Json& p, const std::string& at) {
        requireKeys(p, at, {"picture", "startColor", "endColor", "burst", "rate", "life", "speed", "spread", "size", "gravity",
                            "worldSpace"});
        // The numeric fallbacks below are read from this fresh part, so those defaults live in
        // ParticlePart alone. Speed, spread and gravity may be negative; burst, rate, life and
        // size may not.
        ParticlePart part;
        if (p.contains("picture")) part.picture = pictureAt(p["picture"], at + "/picture");
        if (p.contains("startColor")) part.startColor = color(p["startColor"], at + "/startColor");
        if (p.contains("endColor")) part.endColor = color(p["endColor"], at + "/endColor");
        part.burst = whole(p, "burst", at, part.burst, 0, 10000);
        part.rate = real(p, "rate", at, part.rate, 0, 10000);
        part.life = real(p, "life", at, part.life, 0, 1000);
        part.speed = real(p, "speed", at, part.speed);
        part.spread = real(p, "spread", at, part.spread);
        part.size = real(p, "size", at, part.size, 0, 1e5);
        part.gravity = real(p, "gravity", at, part.gravity);
        part.worldSpace = flag(p, "worldSpace", at, false);
        o.particles = part;
    }

    // Makes one component, sets its fields and then enters it on its object and on the screen.
    // Those entries come last: if a field fails, the unique_ptr destroys the component and nothing
    // points to it.
    void component(PendingComponent& p) {
        requireKeys(p.entry, p.path, {"type", "fields"});
        const std::string type = text(p.entry, "type", p.path, "");
        const ComponentType* t = registry_.find(type);
        if (!t) fail(p.path + "/type", "unknown component '" + type + "'");
        std::unique_ptr<Component> c = t->make();
        // Attached before any field is set, so the setters work on a component that has its host
        // and object.
        c->attach(host_, *p.object);
        const Json values = p.entry.value("fields", Json::object());
        if (!values.is_object()) fail(p.path + "/fields", "expected values by field name");
        for (auto it = values.begin(); it != values.end(); ++it) {
            std::string fieldAt = p.path + "/fields/" + it.key();
            auto f = t->fields.find(it.key());
            if (f == t->fields.end()) fail(fieldAt, "unknown field '" + it.key() + "' of " + type);
            // Setters know neither file nor field, so both kinds of error, a refused value and
            // JSON of the wrong type, are thrown again with the place added.
            try {
                f->second.set(*c, it.value(), *this);
            } catch (const DesignError& e) {
                fail(fieldAt, e.what());
            } catch (const Json::exception& e) {
                fail(fieldAt, e.what());
            }
        }
        // The object gets a plain pointer and the screen's slot the ownership. The pointer must be
        // taken before the next line moves the component away.
        p.object->components.push_back(c.get());
        screen_->components().push_back({std::move(c), t, p.object});
    }

    // "Type.operation" calls the component of that type on the button itself, else on its
    // nearest ancestor that has one, else the first one on the screen.
    void bind(const PendingBind& b) {
        // Split at the first dot: "Menu.open" gives type "Menu" and operation "open"; a further
        // dot would belong to the operation.
        auto dot = b.operation.find('.');
        if (dot == std::string::npos) fail(b.path, "expected \"Component.operation\"");
        std::string type = b.operation.substr(0, dot), op = b.operation.substr(dot + 1);
        const ComponentType* t = registry_.find(type);
        if (!t) fail(b.path, "unknown component '" + type + "'");
        auto call = t->operations.find(op);
        if (call == t->operations.end()) fail(b.path, "unknown operation '" + op + "' of " + type);
        Component* target = nullptr;
        // Climbs from the button itself towards the root and stops at the first object that has
        // the type, so a button in one of several like panels calls its own panel's component.
        for (Object* o = b.object; o && !target; o = o->parent())
            for (Component* c : o->components)
                if (screen_->typeOf(c) == t) {
                    target = c;
                    break;
                }
        // The fallback takes the first match in the order the components were loaded, which is
        // design order.
        for (auto& slot : screen_->components())
            if (!target && slot.type == t) target = slot.component.get();
        if (!target) fail(b.path, "no " + type + " on this screen to call " + op);
        // The lambda holds its own copy of the function, independent of the registry's table. The
        // target is a plain pointer, which holds because the same Screen owns the button and the
        // component.
        auto fn = call->second;
        b.object->button->operations.push_back(
            {target, b.operation, [fn, target] { fn(*target); }, t->choosingFile.count(op) > 0});
    }

    const Registry& registry_;
    Resources& resources_;
    ScreenHost& host_;
    std::string file_;
    std::unique_ptr<Screen> screen_;
    // Starts as an empty object and not as null, so lookups by name work in a design without
    // templates.
    Json templates_ = Json::object();
    std::map<std::string, std::string> templateAt_;  // where each template was given
    // Raised by object() and read ahead by repeated(), both against kMostObjects.
    size_t objects_ = 0;
    // Both queues are filled while the tree is built and worked off in order by run().
    std::vector<PendingComponent> pending_;
    std::vector<PendingBind> binds_;
};

// Every "{key}" that a text of the design asks to be filled.
void placeholders(const Json& j, std::set<std::string>& out) {
    // Looks at values only and not at keys, just as fill() does.
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // Goes on one character after each brace, so an unmatched one before it hides no name:
        // "{a{b}" yields "a{b" and also "b".
        for (size_t p = s.find('{'); p != std::string::npos; p = s.find('{', p + 1)) {
            size_t end = s.find('}', p);
            if (end == std::string::npos) break;
            // "{0}", "{1}": a component's own format arguments, filled as it runs, not the layout's.
            const std::string key = s.substr(p + 1, end - p - 1);
            // Also skips "{}", as an empty name has no character that isn't a digit.
            if (key.find_first_not_of("0123456789") != std::string::npos) out.insert(key);
        }
    }
    if (j.is_structured())
        for (const Json& c : j) placeholders(c, out);
}

// The names a template is given: its "with" values, a repeat's lists and its own counters.
void templateNames(const Json& j, std::set<std::string>& out) {
    // Gathers names from the whole layout into one set, so a name given to one template counts as
    // given everywhere in it.
    if (j.is_object()) {
        if (j.contains("with") && j["with"].is_object())
            for (auto it = j["with"].begin(); it != j["with"].end(); ++it) out.insert(it.key());
        if (j.contains("repeat") && j["repeat"].is_object()) {
            // These exist wherever there is a repeat, whether or not it has a "with".
            out.insert({"n", "i", "row", "col", "page"});
            const Json& r = j["repeat"];
            if (r.contains("values") && r["values"].is_object())
                for (auto it = r["values"].begin(); it != r["values"].end(); ++it) out.insert(it.key());
        }
    }
    if (j.is_structured())
        for (const Json& c : j) templateNames(c, out);
}

}  // namespace

// The path built here only names the file in messages; the text itself comes from the resources by
// the screen's name.
std::unique_ptr<Screen> ScreenLoader::load(const std::string& name) {
    auto text = resources_.screenDesign(name);
    if (!text) throw DesignError("no screen named '" + name + "'");
    return fromText(name, "Assets/Screens/" + name + ".json", *text);
}

// Separate from load(), so a design can be built from any text; file serves only to name it in
// messages.
std::unique_ptr<Screen> ScreenLoader::fromText(const std::string& name, const std::string& file, const std::string& text) {
    Json design;
    try {
        design = Json::parse(text);
    } catch (const Json::exception& e) {
        throw DesignError(file + ": not valid JSON: " + e.what());
    }
    refuseDeep(design, file);
    // A screen that shares its layout with others gives only its strings: {"layout", "strings"};
    // a screen made for one language ("language": "en") takes the rest from the app's texts, as
    // LAYOUT.KEY in that language.
    if (design.is_object() && design.contains("layout")) {
        // Anything else is refused because the layout replaces the whole design below, and other
        // members would be lost without a word.
        for (auto it = design.begin(); it != design.end(); ++it)
            if (it.key() != "layout" && it.key() != "strings" && it.key() != "comment" && it.key() != "language")
                throw DesignError(file + ": /" + it.key() + ": a screen with a layout has only strings and a language");
        if (design.contains("language") && !design["language"].is_string())
            throw DesignError(file + ": /language: expected a language's id");
        if (!design["layout"].is_string()) throw DesignError(file + ": /layout: expected a layout name");
        std::string layout = design["layout"].get<std::string>();
        auto shared = resources_.layoutDesign(layout);
        if (!shared) throw DesignError(file + ": /layout: no layout named '" + layout + "'");
        std::string layoutFile = "Assets/Screens/Layouts/" + layout + ".json";
        Json base;
        try {
            base = Json::parse(*shared);
        } catch (const Json::exception& e) {
            throw DesignError(layoutFile + ": not valid JSON: " + e.what());
        }
        // Checked on its own before the recursive steps below. Filling can nest it deeper, so
        // run() checks the filled design again.
        refuseDeep(base, layoutFile);
        Json strings = design.value("strings", Json::object());
        if (!strings.is_object()) throw DesignError(file + ": /strings: expected texts by name");
        // The layout's "{key}"s are its strings, but for those its templates are given.
        std::set<std::string> asked, given;
        // asked holds the names the layout's texts want, given those its templates and repeats
        // supply themselves.
        placeholders(base, asked);
        templateNames(base, given);
        const std::string language = design.value("language", std::string());
        // The screen's own string comes first, then the app's text in the screen's language:
        // layout "menu", key "title" and language "en" look up "menu.title". A name found in
        // neither is left in place if a template is given it, and is an error otherwise.
        for (const std::string& key : asked) {
            if (strings.contains(key)) continue;
            const std::string* text = language.empty() ? nullptr : registry_.text(layout + "." + key, language);
            if (text) strings[key] = *text;
            else if (!given.count(key))
                throw DesignError(file + ": /strings: no string '" + key + "' for " + layoutFile +
                                  (language.empty() ? "" : ", nor a text " + layout + "." + key + " in " + language));
        }
        // Strings go in before Build sees any template, so the names still open are left to the
        // "with" values. Pieces are read later, in run(), and are not filled here. A layout can't
        // have a layout of its own, as run() refuses that key.
        design = fill(base, strings);
        // Places in messages refer to the layout's JSON, so its file is named first, with the
        // screen that asked for it.
        return Build(registry_, resources_, host_, layoutFile + " (for " + file + ")").run(name, design);
    }
    return Build(registry_, resources_, host_, file).run(name, design);
}

}  // namespace esma
