#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"

/// An area of the world: a polygon, convex or not, or a circle when it has a single point.
struct Shape {
    std::vector<Vec2> points;
    float radius = 0;

    bool IsCircle() const { return points.size() == 1; }
    Rect Bounds() const;
    /// The outline counts as inside.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// How far a ray travels before it meets the shape: 0 from inside, nothing when it misses. `direction` has
    /// length 1.
    std::optional<float> DistanceAlong(Vec2 origin, Vec2 direction) const;
};
