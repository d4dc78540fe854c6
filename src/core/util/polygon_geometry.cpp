/*
 * Answers questions about closed outlines given as lists of corner points. ForEachEdge hands each
 * edge, flattened to x and y, to a visitor, where the queries built on it keep a running result
 * such as a crossing count or the nearest point so far. Spans picks the edges that a level or
 * upright line crosses, and XAt or YAt then finds where.
 */
#include "core/util/polygon_geometry.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kFar = std::numeric_limits<float>::max();
/// Keeps a measuring line off the outline's very edge.
constexpr float kInset = 0.01f;

Vec2 Flat(Vec2 point) {
    return point;
}
Vec2 Flat(Vec3 point) {
    return point.xy();
}

/// Starts with the edge that closes the outline.
template <class Point, class Visit>
void ForEachEdge(const std::vector<Point>& points, Visit visit) {
    for (size_t i = 0; i < points.size(); ++i) visit(Flat(points[(i ? i : points.size()) - 1]), Flat(points[i]));
}

/// Open at the low end, so that a line through a corner crosses only one of its two edges.
bool Spans(float a, float b, float value) {
    return std::min(a, b) < value && value <= std::max(a, b);
}

// Needs a.y and b.y to differ, or it divides by zero. Edges that pass Spans on y do, since equal
// ends span nothing.
float XAt(Vec2 a, Vec2 b, float y) {
    return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}
float YAt(Vec2 a, Vec2 b, float x) {
    return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

}  // namespace

bool MyHelper::IsInPolygon(Vec2 checkPoint, const std::vector<Vec2>& polygonPoints) {
    bool inside = false;
    ForEachEdge(polygonPoints, [&](Vec2 a, Vec2 b) {
        // Counts the edges met going right from the point. In a square from 0 to 2, (1, 1) meets
        // only the edge at x = 2: one flip, so inside.
        if (Spans(a.y, b.y, checkPoint.y) && checkPoint.x <= XAt(a, b, checkPoint.y)) inside = !inside;
    });
    return inside;
}

// Works along the upright line through checkPoint and counts the edges at or above it. The result
// is true for an even count, zero included, where the flat overload is true for an odd one. With
// no edge to land on, hitPoint stays at -kFar.
bool MyHelper::IsInPolygon(Vec3 checkPoint, const std::vector<Vec3>& polygonPoints, bool& isUp, Vec3& hitPoint) {
    hitPoint = Vec3::All(-kFar);
    int crossingsAbove = 0;
    ForEachEdge(polygonPoints, [&](Vec2 a, Vec2 b) {
        if (!Spans(a.x, b.x, checkPoint.x)) return;
        const float height = YAt(a, b, checkPoint.x);
        if ((a.y == b.y || height <= checkPoint.y) && height > hitPoint.y) {
            hitPoint = {checkPoint.x, height, checkPoint.z};
        }
        if (height >= checkPoint.y) ++crossingsAbove;
    });
    isUp = crossingsAbove == 0;
    return crossingsAbove % 2 == 0;
}

void MyHelper::FindGroundX(Vec3 checkPoint, const std::vector<Vec3>& polygonPoints, float& minX, float& maxX) {
    if (polygonPoints.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(polygonPoints, {}, &Vec3::y);
    // Too flat an outline leaves minX and maxX untouched, so the caller must set them beforehand.
    // Past this test, the clamp's low bound cannot exceed its high one.
    if (highest.y - lowest.y < 2 * kInset) return;
    const float y = Clamp(checkPoint.y, lowest.y + kInset, highest.y - kInset);

    float left = kFar, right = -kFar;
    ForEachEdge(polygonPoints, [&](Vec2 a, Vec2 b) {
        if (!Spans(a.y, b.y, y)) return;
        left = std::min(left, XAt(a, b, y));
        right = std::max(right, XAt(a, b, y));
    });
    if (left > right) return;
    minX = left;
    maxX = right - kInset;
}

Vec2 MyHelper::pointToLineDist_Point(Vec2 p, Vec2 a, Vec2 b) {
    if (a == b) return a;
    // The fraction of the way from a to b: (3, 1) against (0, 0) to (4, 0) gives 12 / 16 = 0.75,
    // hence the point (3, 0).
    const float along = Dot(p - a, b - a) / (b - a).SquaredLength();
    return along >= 1 ? b : Lerp(a, b, std::max(along, 0.f));
}

float MyHelper::pointToLineDist(Vec2 p, Vec2 a, Vec2 b) {
    return Distance(p, pointToLineDist_Point(p, a, b));
}

Vec2 MyHelper::pintoToPolygonMinDist(Vec2 point, const std::vector<Vec2>& points) {
    Vec2 nearest(kFar, kFar);
    ForEachEdge(points, [&](Vec2 a, Vec2 b) {
        const Vec2 candidate = pointToLineDist_Point(point, b, a);
        if (Distance(point, candidate) < Distance(point, nearest)) nearest = candidate;
    });
    return nearest;
}

void MyHelper::FindMinMaxX(Vec2 hitPos, const std::vector<Vec2>& points, float& minX, float& maxX) {
    minX = kFar;
    maxX = -kFar;
    ForEachEdge(points, [&](Vec2 a, Vec2 b) {
        // Both ends count here, unlike in Spans. A level edge is skipped because XAt would divide
        // by zero, and its neighbours supply its ends.
        if (a.y == b.y || hitPos.y < std::min(a.y, b.y) || hitPos.y > std::max(a.y, b.y)) return;
        minX = std::min(minX, XAt(a, b, hitPos.y));
        maxX = std::max(maxX, XAt(a, b, hitPos.y));
    });
}

bool MyHelper::IsConvex(const std::vector<Vec2>& points) {
    constexpr float kStraight = 1e-5f;
    const int count = points.size();
    bool left = false, right = false;
    for (int i = 0; i < count; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % count], c = points[(i + 2) % count];
        // Positive for a left turn and negative for a right one; a nearly straight corner counts
        // as neither, and an outline with both is not convex.
        const float turn = Cross(b - a, c - b);
        left |= turn > kStraight;
        right |= turn < -kStraight;
    }
    return count >= 3 && !(left && right);
}
