#include "engine/graphics/ink_outline.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

/// How each corner's own axes, which point into the picture from it, lie: the x axis mirrored, the y axis mirrored.
constexpr std::array<std::array<bool, 2>, 4> kMirrored{{{false, false}, {true, false}, {true, true}, {false, true}}};
/// A sliver more than smoothing reaches, in pixels of the copy drawn from, so that no rounding on the way to the
/// screen lets a cut take off a pixel that shows anything.
constexpr float kSlack = 1 / 16.f;

struct Point {
    double x, y;
};

double Cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The corners of the smallest convex shape around the points, which come sorted by y and then x.
std::vector<Point> HullOf(const std::vector<Point>& points) {
    if (points.size() < 3) return points;
    std::vector<Point> hull;
    for (const bool upper : {false, true}) {
        const size_t start = hull.size();
        for (size_t step = 0; step < points.size(); ++step) {
            const Point point = points[upper ? points.size() - 1 - step : step];
            while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
    }
    return hull;
}

/// The cut off the corner at the axes' origin with the longest legs, no longer than `most`, that leaves the points,
/// each the near corner of an inked pixel, on or beyond the cut. Sought as the shares (1 / leg) of the line
/// x / legs.x + y / legs.y = 1: every point bounds them by a straight line, and the product that is least, which
/// gives the largest cut, lies at a corner of what they leave.
Vec2 LargestCut(const std::vector<Point>& points, Point most) {
    const std::vector<Point> hull = HullOf(points);
    const auto keepsAll = [&](Point share) {
        return std::ranges::all_of(hull, [&](Point at) { return at.x * share.x + at.y * share.y >= 1 - 1e-9; });
    };
    std::optional<Point> best;
    const auto consider = [&](Point share) {
        if (share.x < 1 / most.x || share.y < 1 / most.y || !keepsAll(share)) return;
        if (!best || share.x * share.y < best->x * best->y) best = share;
    };
    consider({1 / most.x, 1 / most.y});
    for (size_t index = 0; index < hull.size(); ++index) {
        const Point a = hull[index], b = hull[(index + 1) % hull.size()];
        if (a.y > 0) consider({1 / most.x, (1 - a.x / most.x) / a.y});
        if (a.x > 0) consider({(1 - a.y / most.y) / a.x, 1 / most.y});
        const double determinant = a.x * b.y - a.y * b.x;
        if (determinant != 0) consider({(b.y - a.y) / determinant, (a.x - b.x) / determinant});
    }
    if (!best) return {};
    return {float(1 / best->x), float(1 / best->y)};
}

/// Keeps the part of the shape where `normal` . point >= `least`.
InkOutline::Shape KeepBeyond(const InkOutline::Shape& shape, Vec2 normal, float least) {
    InkOutline::Shape kept;
    for (int index = 0; index < shape.count; ++index) {
        const Vec2 here = shape.corners[index], next = shape.corners[(index + 1) % shape.count];
        const float hereSide = Dot(normal, here) - least, nextSide = Dot(normal, next) - least;
        if (hereSide >= 0) kept.corners[kept.count++] = here;
        if (hereSide * nextSide < 0) kept.corners[kept.count++] = Lerp(here, next, hereSide / (hereSide - nextSide));
    }
    return kept;
}

}  // namespace

InkOutline InkOutline::Of(const Image& image) {
    InkOutline outline;
    const int width = image.width, height = image.height;
    std::vector<Point> points;
    for (size_t corner = 0; corner < kMirrored.size(); ++corner) {
        const auto [mirrorX, mirrorY] = kMirrored[corner];
        // Of each row, from the corner, the near corner of its first inked pixel.
        points.clear();
        for (int row = 0; row < height; ++row) {
            const int y = mirrorY ? height - 1 - row : row;
            for (int column = 0; column < width; ++column) {
                if (image.At(mirrorX ? width - 1 - column : column, y) == Pixel{}) continue;
                points.push_back({double(column), double(row)});
                break;
            }
        }
        if (!points.empty()) outline.cuts[corner] = LargestCut(points, {double(width), double(height)});
    }
    return outline;
}

bool InkOutline::Cuts() const {
    return std::ranges::any_of(cuts, [](Vec2 cut) { return cut.x > 0 && cut.y > 0; });
}

float InkOutline::Saving(Vec2 size) const {
    float cut = 0;
    for (const Vec2 legs : cuts) cut += legs.x * legs.y / 2;
    return size.x * size.y > 0 ? cut / (size.x * size.y) : 0;
}

InkOutline::Shape InkOutline::Part(const Rect& uv, Vec2 size, int level, int last) const {
    // Corners that no cut touches stay exactly those of `uv`, so that the edges they share with the box do not move.
    Shape shape{{uv.min, Vec2{uv.max.x, uv.min.y}, uv.max, Vec2{uv.min.x, uv.max.y}}, 4};
    // A pixel of the copy at a level is made of a square of the picture's pixels that need not start at an inked one,
    // and smoothing reaches half of it further.
    const float step = float(1 << level);
    const float reach = 1.5f * step - 1 + kSlack * step;
    for (int corner = 0; corner < std::min(last + 1, kCorners); ++corner) {
        const Vec2 legs = cuts[corner];
        if (legs.x <= 0 || legs.y <= 0) {
            if (corner == last) return {};
            continue;
        }
        // x / legs.x + y / legs.y >= 1 on the corner's own axes in pixels, widened by `reach` along both.
        const auto [mirrorX, mirrorY] = kMirrored[corner];
        const Vec2 normal{(mirrorX ? -1 : 1) / legs.x, (mirrorY ? -1 : 1) / legs.y};
        const float least =
            1 - reach * (1 / legs.x + 1 / legs.y) - (mirrorX ? size.x / legs.x : 0) - (mirrorY ? size.y / legs.y : 0);
        shape = corner == last ? KeepBeyond(shape, -normal * size, -least) : KeepBeyond(shape, normal * size, least);
    }
    return shape;
}
