#include "engine/tween/easing.h"

#include "engine/math/scalar.h"

namespace {

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return t * t * t * t;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float kPull = 1.7f;  // overshoots by a tenth
    return t * t * (t + kPull * (t - 1));
}

/// A ball's flight run backwards: parabolas of one gravity, each twice as long as the one before, the last cut at its
/// top.
float Bounce(float t) {
    float time = t * 11;
    float length = 1;
    while (length < 8 && time > length) {
        time -= length;
        length *= 2;
    }
    return time * (length - time) / 16;
}

float Elastic(float t) {
    constexpr float kSwings = 3.25f;
    return std::exp2(10 * (t - 1)) * std::sin(t * kSwings * 2 * kPi);
}

/// In the order of `Easing`, where each comes as in, out and in-out.
constexpr float (*kCurves[])(float) = {Quad, Cubic, Quart, Sine, Circ, Back, Bounce, Elastic};

}  // namespace

float Eased(Easing easing, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || easing == Easing::Step) return 0;
    if (easing == Linear) return t;
    if (easing == Easing::Unset) easing = OutQuad;

    const int index = static_cast<int>(easing) - static_cast<int>(InQuad);
    const auto in = kCurves[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}
