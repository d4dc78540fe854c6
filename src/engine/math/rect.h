#pragma once

#include <algorithm>

#include "engine/math/vec.h"

/// An upright box; its edges count as inside.
struct Rect {
    Vec2 min, max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr float Area() const { return std::max(Width(), 0.0f) * std::max(Height(), 0.0f); }
    /// The point at a fraction of the width and height: (0, 0) is `min`, (1, 1) is `max`.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && max.x >= r.min.x && min.y <= r.max.y && max.y >= r.min.y;
    }
    constexpr Vec2 Nearest(Vec2 p) const { return {Clamp(p.x, min.x, max.x), Clamp(p.y, min.y, max.y)}; }

    constexpr Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    /// The box that both cover; empty (of no area) when they do not meet.
    constexpr Rect Intersection(const Rect& r) const {
        return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
                {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
    }
    constexpr Rect Including(const Rect& r) const { return Including(r.min).Including(r.max); }
    constexpr Rect Grown(float margin) const { return {min - Vec2(margin, margin), max + Vec2(margin, margin)}; }
    constexpr bool operator==(const Rect&) const = default;
};
