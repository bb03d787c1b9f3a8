#pragma once
// Small value types for transforms: vectors, quaternions and affine matrices.
// Euler angles are degrees, applied z first, then x, then y, so that a turn
// (0, 90, 0) stands an element edge-on and (0, 0, a) turns it in the screen plane.

#include <algorithm>
#include <cmath>

namespace esma {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    bool operator==(const Vec3&) const = default;
};

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 v) { return std::sqrt(dot(v, v)); }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Kept in double precision: a drum turned row by row for a long session must not drift.
struct Quat {
    double x = 0, y = 0, z = 0, w = 1;

    static Quat axisAngle(Vec3 axis, double radians) {
        double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
        if (len == 0) return {};
        double s = std::sin(radians / 2) / len;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(radians / 2)};
    }

    static Quat euler(Vec3 degrees) {
        const double k = 3.14159265358979323846 / 180;
        Quat qx = axisAngle({1, 0, 0}, degrees.x * k);
        Quat qy = axisAngle({0, 1, 0}, degrees.y * k);
        Quat qz = axisAngle({0, 0, 1}, degrees.z * k);
        return qy * qx * qz;
    }

    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    Vec3 rotate(Vec3 v) const {
        // v + 2w(u × v) + 2u × (u × v), in double.
        double tx = 2 * (y * v.z - z * v.y), ty = 2 * (z * v.x - x * v.z), tz = 2 * (x * v.y - y * v.x);
        return {float(v.x + w * tx + (y * tz - z * ty)), float(v.y + w * ty + (z * tx - x * tz)),
                float(v.z + w * tz + (x * ty - y * tx))};
    }

    Quat normalized() const {
        double n = std::sqrt(x * x + y * y + z * z + w * w);
        return n == 0 ? Quat{} : Quat{x / n, y / n, z / n, w / n};
    }

    Quat inverse() const { return {-x, -y, -z, w}; }

    // Degrees in [0, 360), inverse of euler().
    Vec3 eulerDegrees() const {
        // Rows of the rotation matrix, in double.
        double fx = 2 * (x * z + w * y), fy = 2 * (y * z - w * x), fz = 1 - 2 * (x * x + y * y);
        double ry = 2 * (x * y + w * z), uy = 1 - 2 * (x * x + z * z);
        double rx = 1 - 2 * (y * y + z * z), rz = 2 * (x * z - w * y);
        double sx = std::clamp(-fy, -1.0, 1.0);
        double ex = std::asin(sx), ey, ez;
        if (std::fabs(sx) < 0.999999) {
            ey = std::atan2(fx, fz);
            ez = std::atan2(ry, uy);
        } else {
            ey = std::atan2(-rz, rx);
            ez = 0;
        }
        auto wrap = [](double r) {
            double d = std::fmod(r * 180 / 3.14159265358979323846, 360.0);
            if (d < 0) d += 360.0;
            return float(d >= 359.99995 ? 0.0 : d);
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
};

// Column-major affine matrix (the last row is 0 0 0 1 and not stored).
struct Affine {
    Vec3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1}, t{};

    static Affine trs(Vec3 pos, Quat rot, Vec3 scale) {
        return {rot.rotate({scale.x, 0, 0}), rot.rotate({0, scale.y, 0}), rot.rotate({0, 0, scale.z}), pos};
    }
    Vec3 point(Vec3 p) const { return cx * p.x + cy * p.y + cz * p.z + t; }
    Vec3 vector(Vec3 v) const { return cx * v.x + cy * v.y + cz * v.z; }
    Affine operator*(const Affine& o) const { return {vector(o.cx), vector(o.cy), vector(o.cz), point(o.t)}; }
};

// Angles compared modulo 360.
inline float angleDifference(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

}  // namespace esma
