/*
 * Turns the JSON of a design into typed values and back, and holds the program's one Catalogue.
 * Each read checks the JSON before it touches the value and throws DesignError on a mismatch;
 * pictures and objects are looked up by name through the LoadContext. The list readers and writers
 * call the single-item overloads for each entry, so an entry in a list meets the same checks as a
 * lone value.
 */
#include "host/Registry.h"

#include <climits>
#include <cstdint>

#include "engine/Object.h"

namespace esma {

// Built on the first call, so code that runs before main can use it, whatever order the files are
// initialised in.
Catalogue& Catalogue::program() {
    static Catalogue catalogue;
    return catalogue;
}

}  // namespace esma

namespace esma::fields {

namespace {
void expect(bool ok, const char* what) {
    if (!ok) throw DesignError(std::string("expected ") + what);
}
}  // namespace

// Numbers a design gives are held to what an int or a float can take, and far beyond any
// screen's need; the rest would change their value on the way in.
constexpr double kMostFloat = 1e9;

float number(const Json& j) {
    expect(j.is_number(), "a number");
    double v = j.get<double>();
    expect(v >= -kMostFloat && v <= kMostFloat, "a number from -1e9 to 1e9");
    return float(v);
}

void read(const Json& j, int& v, LoadContext&) {
    expect(j.is_number_integer(), "an integer");
    // An unsigned value is compared as unsigned: 18446744073709551615 read as a signed 64-bit
    // number would wrap to -1 and pass.
    expect(j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t(INT_MAX)
                                  : j.get<std::int64_t>() >= INT_MIN && j.get<std::int64_t>() <= INT_MAX,
           "an integer that fits 32 bits");
    v = int(j.get<std::int64_t>());
}
void read(const Json& j, float& v, LoadContext&) { v = number(j); }
void read(const Json& j, bool& v, LoadContext&) {
    expect(j.is_boolean(), "true or false");
    v = j.get<bool>();
}
void read(const Json& j, std::string& v, LoadContext&) {
    expect(j.is_string(), "a text");
    v = j.get<std::string>();
}
void read(const Json& j, Picture& v, LoadContext& ctx) {
    expect(j.is_string(), "a picture name");
    v = ctx.picture(j.get<std::string>());
}
void read(const Json& j, Object*& v, LoadContext& ctx) {
    expect(j.is_string(), "an object path");
    v = ctx.object(j.get<std::string>());
}
void read(const Json& j, Color& v, LoadContext&) {
    expect(j.is_array() && (j.size() == 3 || j.size() == 4), "a colour [r, g, b(, a)]");
    // [1, 0.5, 0] gets alpha 1. Channels are not held to 0..1, just to the range number() allows.
    v = {number(j[0]), number(j[1]), number(j[2]), j.size() == 4 ? number(j[3]) : 1.0f};
}
void read(const Json& j, Vec3& v, LoadContext&) {
    expect(j.is_array() && j.size() == 3, "a vector [x, y, z]");
    v = {number(j[0]), number(j[1]), number(j[2])};
}
void read(const Json& j, std::vector<Object*>& v, LoadContext& ctx) {
    expect(j.is_array(), "a list of object paths");
    // The old entries are replaced, not added to. If an entry throws, v keeps those read before
    // it.
    v.clear();
    for (const auto& e : j) {
        Object* o = nullptr;
        read(e, o, ctx);
        v.push_back(o);
    }
}

void read(const Json& j, std::vector<Picture>& v, LoadContext& ctx) {
    expect(j.is_array(), "a list of picture names");
    v.clear();
    for (const auto& e : j) {
        Picture p;
        read(e, p, ctx);
        v.push_back(p);
    }
}

Json write(int v) { return v; }
Json write(float v) { return v; }
Json write(bool v) { return v; }
Json write(const std::string& v) { return v; }
// The name the handle was asked for, not a file path, so it is written even where no file was
// found.
Json write(const Picture& v) { return v.name; }
Json write(const Object* v) { return v ? Json(v->path()) : Json(nullptr); }
Json write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
Json write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
Json write(const std::vector<Object*>& v) {
    Json out = Json::array();
    for (const Object* o : v) out.push_back(write(o));
    return out;
}

Json write(const std::vector<Picture>& v) {
    Json out = Json::array();
    for (const Picture& p : v) out.push_back(write(p));
    return out;
}

}  // namespace esma::fields
