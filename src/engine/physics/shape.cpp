/*
 * Tests areas against points, rays and each other by walking their edges. A circle goes through
 * the same walk as a single point whose one edge has no length, so its distance to the outline is
 * that to its centre, and the radius is added by the caller. A shape needs at least one point
 * throughout.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// What lies this near to an outline is on it, so that a thing set down on a surface still finds it.
constexpr float kSkin = 1e-4f;

template <class Visit>
void ForEachEdge(const Shape& shape, Visit visit) {
    // Beginning at the last point makes the closing edge the first one visited.
    Vec2 from = shape.points.back();
    for (const Vec2 to : shape.points) {
        visit(from, to);
        from = to;
    }
}

float DistanceToOutline(const Shape& shape, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    ForEachEdge(shape, [&](Vec2 from, Vec2 to) {
        const Vec2 edge = to - from;
        const float squared = Dot(edge, edge);
        // The clamp keeps the nearest spot on the edge: from (0, 0) to (4, 0), the point (6, 0)
        // gives 24 / 16, cut to 1, and so distance 2. An edge without length would divide by 0.
        const float along = squared > 0 ? std::clamp(Dot(point - from, edge) / squared, 0.f, 1.f) : 0;
        nearest = std::min(nearest, Distance(point, from + edge * along));
    });
    return nearest;
}

/// The least multiple of `direction` that leads from `origin` onto an edge.
std::optional<float> FirstCrossing(const Shape& polygon, Vec2 origin, Vec2 direction) {
    std::optional<float> first;
    ForEachEdge(polygon, [&](Vec2 from, Vec2 to) {
        const float slant = Cross(direction, to - from);
        // Parallel edges have no single crossing. A ray that runs along one meets its neighbours
        // at the corners.
        if (slant == 0) return;
        // From (0, 0) along (1, 0), the edge (3, -1) to (3, 1) has slant 2, alongRay 6 / 2 = 3 and
        // alongEdge 0.5.
        const float alongRay = Cross(from - origin, to - from) / slant;
        const float alongEdge = Cross(from - origin, direction) / slant;
        if (alongRay >= 0 && alongEdge >= 0 && alongEdge <= 1 && (!first || alongRay < *first)) first = alongRay;
    });
    return first;
}

}  // namespace

Rect Shape::Bounds() const {
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : points) bounds = bounds.Including(point);
    return bounds.Grown(radius);
}

bool Shape::Contains(Vec2 point) const {
    bool inside = false;
    ForEachEdge(*this, [&](Vec2 from, Vec2 to) {
        // Counting only one end as above makes an outline passing through a corner at this height
        // count once, and skips level edges, which would divide by 0 below.
        if ((from.y > point.y) == (to.y > point.y)) return;
        // Each edge to the right flips the answer, so an odd number means inside. A circle never
        // gets here and is decided by distance alone.
        if (point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
    });
    return inside || DistanceToOutline(*this, point) <= radius + kSkin;
}

bool Shape::Overlaps(const Shape& other) const {
    // Finds one shape lying wholly within the other, where no outlines cross.
    if (Contains(other.points[0]) || other.Contains(points[0])) return true;
    if (IsCircle()) return DistanceToOutline(other, points[0]) <= radius + other.radius;
    // Swapped, the circle takes the branch above, so this recurses once at most.
    if (other.IsCircle()) return other.Overlaps(*this);

    bool crosses = false;
    // The direction is the whole edge, so multiples up to 1 lie on it; 2 stands for no crossing.
    ForEachEdge(*this, [&](Vec2 from, Vec2 to) { crosses |= FirstCrossing(other, from, to - from).value_or(2) <= 1; });
    return crosses;
}

std::optional<float> Shape::DistanceAlong(Vec2 origin, Vec2 direction) const {
    if (Contains(origin)) return 0;
    if (!IsCircle()) return FirstCrossing(*this, origin, direction);

    const float ahead = Dot(points[0] - origin, direction);
    const float aside = Cross(points[0] - origin, direction);
    // The origin is outside by now, so a centre behind it means a miss. The second test also keeps
    // the root below real.
    if (ahead < 0 || std::abs(aside) > radius) return std::nullopt;
    // With radius 5, a centre 10 ahead and 3 aside is met at 10 - 4 = 6.
    return ahead - std::sqrt(radius * radius - aside * aside);
}
