#pragma once

#include <vector>

#include "engine/math/vec.h"

/// Geometry of closed outlines: the last point joins the first. Only x and y count.
namespace MyHelper {

/// True inside. Points on a right or top edge are inside, those on a left or bottom edge are not.
bool IsInPolygon(Vec2 checkPoint, const std::vector<Vec2>& polygonPoints);

/// The test for a falling thing, which is true OUTSIDE the outline. `isUp` tells that none of the outline lies above
/// the point. `hitPoint` is the highest ground at or below it, or the lowest float in every axis where there is none.
bool IsInPolygon(Vec3 checkPoint, const std::vector<Vec3>& polygonPoints, bool& isUp, Vec3& hitPoint);

/// How far the outline reaches left and right at the height nearest to the point's. A flat outline changes neither.
void FindGroundX(Vec3 checkPoint, const std::vector<Vec3>& polygonPoints, float& minX, float& maxX);

/// The point of the segment from `a` to `b` that is nearest to `p`, and how far away that is.
Vec2 pointToLineDist_Point(Vec2 p, Vec2 a, Vec2 b);
float pointToLineDist(Vec2 p, Vec2 a, Vec2 b);

/// The point of the outline that is nearest to `point`.
Vec2 pintoToPolygonMinDist(Vec2 point, const std::vector<Vec2>& points);

/// Where the horizontal line through `hitPos` first and last meets the outline; `minX` > `maxX` when it misses.
void FindMinMaxX(Vec2 hitPos, const std::vector<Vec2>& points, float& minX, float& maxX);

/// At least three corners, and every one turns the same way. Corners in a straight line count either way.
bool IsConvex(const std::vector<Vec2>& points);

}  // namespace MyHelper
