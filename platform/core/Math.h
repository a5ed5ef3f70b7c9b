#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x { 0 };
    float y { 0 };

    friend Vec2 operator+(Vec2 a, Vec2 b) { return { a.x + b.x, a.y + b.y }; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return { a.x - b.x, a.y - b.y }; }
    friend Vec2 operator*(Vec2 a, float s) { return { a.x * s, a.y * s }; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return { a.x * b.x, a.y * b.y }; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x { 0 };
    float y { 0 };
    float z { 0 };

    friend Vec3 operator+(Vec3 a, Vec3 b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
    friend Vec3 operator*(Vec3 a, float s) { return { a.x * s, a.y * s, a.z * s }; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
};

// Rotation as a unit quaternion; the identity is (0, 0, 0, 1).
struct Quat {
    float x { 0 };
    float y { 0 };
    float z { 0 };
    float w { 1 };

    static Quat AroundZ(float radians);
    // Angle about the axis perpendicular to the screen, in radians (what 2D drawing needs).
    float AngleZ() const;
    Quat Inverse() const { return { -x, -y, -z, w }; }
    friend Quat operator*(Quat a, Quat b);
    friend bool operator==(Quat a, Quat b) = default;
};

// Colour with float channels in [0, 1].
struct Color {
    float r { 1 };
    float g { 1 };
    float b { 1 };
    float a { 1 };

    static Color FromBytes(int r, int g, int b, int a = 255) {
        return { static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F,
                 static_cast<float>(b) / 255.0F, static_cast<float>(a) / 255.0F };
    }
    friend bool operator==(Color a, Color b) = default;
};

// An axis-aligned rectangle, y-up: (x, y) is the lower-left corner.
struct Rect {
    float x { 0 };
    float y { 0 };
    float width { 0 };
    float height { 0 };

    float Right() const { return x + width; }
    float Top() const { return y + height; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return x < o.Right() && o.x < Right() && y < o.Top() && o.y < Top();
    }
    // The common part of two rectangles (zero-sized when they do not overlap).
    Rect Intersect(const Rect& o) const;
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

// The edges of a window that the system draws over (status and navigation bars, a display
// cutout), in window pixels.
struct Insets {
    float left { 0 };
    float top { 0 };
    float right { 0 };
    float bottom { 0 };

    friend bool operator==(const Insets& a, const Insets& b) = default;
};

float Clamp01(float value);
// Hermite smoothstep of t in [0, 1]: t²(3 − 2t).
float SmoothStep01(float t);
// Normalised linear interpolation of quaternions, taking the shorter way round.
Quat Nlerp(Quat from, Quat to, float t);
// Floating modulo whose result is never negative: Repeat(-0.5, 3) == 2.5.
float Repeat(float value, float length);

} // namespace engine
