/*
 * Flattens the object trees into quads and boils a finished list down to one hash. walk visits the
 * active objects, addObject and addParticles emit their quads, and project places the corners on
 * the screen and rejects what faces away. drawList collects world and interface apart, since just
 * the world is sorted by depth. Label quads point at their objects, so a list must be used while
 * those objects live.
 */
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace esma {

namespace {

// Expects the corners in DrawQuad's order. q is filled in even when the result is false, and its
// depth is the mean of the four corners.
bool project(const Screen& screen, const std::array<Vec3, 4>& world, DrawQuad& q) {
    float depth = 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 s = screen.worldToScreen(world[i]);
        q.corners[i] = {s.x, s.y};
        depth += s.z / 4;
    }
    q.depth = depth;
    const auto& c = q.corners;
    // Cross product of the bottom and left edges. Corners (0,0), (10,0) and, top left, (0,5) give
    // 10*5 - 0*0 = 50; mirrored, with the bottom right at (-10,0), they give -50 and the quad is
    // dropped.
    float area = (c[1].x - c[0].x) * (c[3].y - c[0].y) - (c[1].y - c[0].y) * (c[3].x - c[0].x);
    return area > 1e-3f;  // facing the viewer, and not edge-on
}

float longerSide(const std::array<Vec3, 4>& c) {
    auto length = [](Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); };
    return std::max(length(c[1] - c[0]), length(c[3] - c[0])) * kPixelsPerUnit;
}

void addObject(const Screen& screen, Object& o, std::vector<DrawQuad>& out) {
    auto corners = o.corners();
    DrawQuad q;
    if (!project(screen, corners, q)) return;
    q.side = longerSide(corners);
    // Image, sprite and label share one depth, so the order they are pushed in is the order they
    // are drawn in, the label on top; the stable sort in drawList keeps it.
    if (o.image) {
        DrawQuad i = q;
        i.color = o.image->color;
        i.picture = o.image->picture;
        i.fill = i.picture ? QuadFill::Picture : QuadFill::Solid;
        if (i.color.a > 0) out.push_back(i);
    }
    if (o.sprite && o.sprite->picture) {
        DrawQuad s = q;
        s.color = o.sprite->color;
        s.picture = o.sprite->picture;
        s.fill = QuadFill::Picture;
        out.push_back(s);
    }
    if (o.label || o.inputField) {
        DrawQuad l = q;
        l.fill = QuadFill::Label;
        l.object = &o;
        // An input field without a label still gets a label quad, in the default colour.
        l.color = o.label ? o.label->color : Color{};
        out.push_back(l);
    }
}

void addParticles(const Screen& screen, Object& o, std::vector<DrawQuad>& out) {
    const ParticlePart& p = *o.particles;
    Affine m = p.worldSpace ? Affine{} : o.worldMatrix();
    // An interface emitter's particles are sized in pixels; all others in world units.
    const float unit = o.interface && !p.worldSpace ? 1 / kPixelsPerUnit : 1;
    for (const Particle& q : p.particles) {
        // The emitter's matrix moves just the centre: its turn and scale do not reach the
        // particle's angle or size.
        Vec3 c = m.point(q.position);
        float h = q.size / 2 * unit;
        // Particles face the camera whatever their emitter does.
        float ca = std::cos(q.angle * kDegToRad) * h, sa = std::sin(q.angle * kDegToRad) * h;
        // At angle 0, ca is h and sa is 0, which gives (-h,-h), (h,-h), (h,h), (-h,h), the
        // counterclockwise order project() needs. At 90 degrees the first corner moves to (h,-h).
        std::array<Vec3, 4> w = {c + Vec3{-ca + sa, -sa - ca, 0}, c + Vec3{ca + sa, sa - ca, 0},
                                 c + Vec3{ca - sa, sa + ca, 0}, c + Vec3{-ca - sa, -sa + ca, 0}};
        DrawQuad d;
        if (!project(screen, w, d)) continue;
        d.side = longerSide(w);
        d.color = q.color;
        d.picture = p.picture;
        d.fill = p.picture ? QuadFill::Picture : QuadFill::Dot;
        out.push_back(d);
    }
}

// Parents go before their children, so on the canvas children are drawn over them. An inactive
// object hides its whole subtree.
void walk(const Screen& screen, Object& o, std::vector<DrawQuad>& out) {
    if (!o.active) return;
    addObject(screen, o, out);
    if (o.particles) addParticles(screen, o, out);
    for (auto& c : o.children()) walk(screen, *c, out);
}

// FNV-1a over the bytes of what is drawn.
struct Signature {
    std::uint64_t value = 1469598103934665603ull;
    void add(const void* data, std::size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        // Hashes raw bytes, so T must have no padding: stray bytes there would make equal values
        // differ.
        add(&v, sizeof v);
    }
    void add(const std::string& s) {
        // The length goes first so that "ab", "c" and "a", "bc" do not feed in the same bytes.
        add(s.size());
        add(s.data(), s.size());
    }
    void add(Color c) {
        float parts[] = {c.r, c.g, c.b, c.a};
        add(parts, sizeof parts);
    }
};

}  // namespace

std::uint64_t frameSignature(const Screen& screen, const std::vector<DrawQuad>& list, Vec2 offset) {
    Signature s;
    s.add(screen.camera.background);
    s.add(offset.x);
    s.add(offset.y);
    for (const DrawQuad& q : list) {
        for (const Vec2& c : q.corners) {
            s.add(c.x);
            s.add(c.y);
        }
        s.add(q.color);
        s.add(int(q.fill));
        // The file's address stands for the picture, so two spellings that find one file count as
        // the same.
        s.add(q.picture.file.get());
        if (q.fill != QuadFill::Label) continue;
        if (const LabelPart* l = q.object->label ? &*q.object->label : nullptr) {
            s.add(l->text);
            s.add(l->font);
            s.add(l->size);
            s.add(int(l->align));
        }
        if (q.object->inputField) {
            s.add(q.object->inputField->text);
            s.add(q.object->inputField->placeholder);
        }
    }
    return s.value;
}

std::vector<DrawQuad> drawList(Screen& screen) {
    std::vector<DrawQuad> world, canvas;
    walk(screen, screen.world(), world);
    // Farther first; equal depths keep design order.
    std::stable_sort(world.begin(), world.end(), [](const DrawQuad& a, const DrawQuad& b) { return a.depth > b.depth; });
    walk(screen, screen.canvas(), canvas);
    world.insert(world.end(), canvas.begin(), canvas.end());
    return world;
}

}  // namespace esma
