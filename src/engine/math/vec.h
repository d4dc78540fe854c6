/*
 * Plain value types for points and directions, with component-wise operators and a few free
 * functions on top. Their `+`, `-` and `*` by a number are what `Lerp` needs to work on them.
 * Angles are in degrees at this level and turned into radians only for the trigonometric calls.
 */
#pragma once

#include "engine/math/scalar.h"

/// A point or direction in the plane; y points up.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // Multiplies x by x and y by y, as for a scale or a fraction of a size; `Dot` gives the scalar
    // product.
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator/(Vec2 v) const { return {x / v.x, y / v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, without tolerance, so results of rotation or division seldom suit it.
    constexpr bool operator==(const Vec2&) const = default;
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Zero stays zero.
    Vec2 Normalized() const { return SquaredLength() > 0 ? *this / Length() : Vec2(); }
    /// Degrees anticlockwise from +x.
    float Angle() const { return ToDegrees(std::atan2(y, x)); }
    // A positive angle turns anticlockwise: (1, 0) by 90 gives (0, 1), but only to within
    // rounding, as the cosine does not come out as exactly 0.
    Vec2 Rotated(float degrees) const {
        const float c = std::cos(ToRadians(degrees)), s = std::sin(ToRadians(degrees));
        return {x * c - y * s, x * s + y * c};
    }
};

/// A point with a depth; lower z is nearer the camera.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 xy, float z) : x(xy.x), y(xy.y), z(z) {}
    static constexpr Vec3 All(float value) { return {value, value, value}; }

    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr bool operator==(const Vec3&) const = default;
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

    constexpr Vec2 xy() const { return {x, y}; }
    // Depth counts here and in `Length`; go through `xy()` for a distance in the plane.
    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when `b` lies anticlockwise from `a`, negative when clockwise and 0 when they are
// parallel: (1, 0) with (0, 1) gives 1.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

// Returns `to` itself once it is within reach, so it neither overshoots nor misses by a rounding
// error. From (0, 0) to (3, 4) with a step of 2, the distance is 5 and the result is (1.2, 1.6).
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}
