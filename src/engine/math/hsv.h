#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/color.h"

/// A colour from its hue (0 to 1 round the wheel, red at 0), saturation and value.
inline Color FromHsv(float hue, float saturation, float value, float alpha = 1) {
    const auto channel = [&](float n) {
        const float k = std::fmod(n + hue * 6, 6.f);
        return value - value * saturation * std::clamp(std::min(k, 4 - k), 0.f, 1.f);
    };
    return {channel(5), channel(3), channel(1), alpha};
}

/// Where a colour lies round the wheel, from 0 to 1; 0 for a grey.
inline float HueOf(Color color) {
    const float most = std::max({color.r, color.g, color.b}), least = std::min({color.r, color.g, color.b});
    const float chroma = most - least;
    if (chroma <= 0) return 0;
    float sixths = 0;
    if (most == color.r) {
        sixths = std::fmod((color.g - color.b) / chroma + 6, 6.f);
    } else if (most == color.g) {
        sixths = (color.b - color.r) / chroma + 2;
    } else {
        sixths = (color.r - color.g) / chroma + 4;
    }
    return sixths / 6;
}
