#include "engine/Registry.h"

namespace esma::fields {

namespace {
void expect(bool ok, const char* what) {
    if (!ok) throw DesignError(std::string("expected ") + what);
}
}  // namespace

void read(const Json& j, int& v, LoadContext&) {
    expect(j.is_number_integer(), "an integer");
    v = j.get<int>();
}
void read(const Json& j, float& v, LoadContext&) {
    expect(j.is_number(), "a number");
    v = j.get<float>();
}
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
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}
void read(const Json& j, Vec3& v, LoadContext&) {
    expect(j.is_array() && j.size() == 3, "a vector [x, y, z]");
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}
void read(const Json& j, std::vector<Object*>& v, LoadContext& ctx) {
    expect(j.is_array(), "a list of object paths");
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
