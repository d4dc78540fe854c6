#pragma once

#include <cmath>

inline constexpr float kPi = 3.14159265358979f;

constexpr float ToRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float ToDegrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike std::clamp this is safe when the range is inside out: `low` wins.
constexpr float Clamp(float value, float low, float high) {
    if (value > high) value = high;
    return value < low ? low : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// -1 below zero, else 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

/// From `a` at t = 0 to `b` at t = 1, and on beyond them. Works for numbers, vectors and colours.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

/// Where `value` lies between `a` (0) and `b` (1), clamped; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + Clamp(to - from, -maxStep, maxStep);
}

/// The same direction in [0, 360).
inline float WrapAngle(float degrees) {
    if (degrees >= 0 && degrees < 360) return degrees;
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

/// The shortest turn from one direction to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}
