/*
 * Clips quads against half-planes in world coordinates, and against a wedge when a round fill
 * passes one half. KeepInside and KeepFilled record the edges, which add up until Reset; Cut runs
 * a quad through them as a convex polygon and splits the rest into quads again. The six edge slots
 * hold one rectangle and one fill.
 */
#include "engine/graphics/cutter.h"

#include <algorithm>
#include <cmath>

/// A convex polygon with room for a corner more from every cut.
struct Cutter::Polygon {
    std::array<Vertex, 16> corners;
    int count = 0;

    Polygon LeftOf(const Edge& edge) const {
        const Vec2 way = edge.to - edge.from;
        const auto side = [&](Vec2 point) { return Cross(way, point - edge.from); };
        Polygon kept;
        for (int index = 0; index < count; ++index) {
            const Vertex &here = corners[index], &next = corners[(index + 1) % count];
            const float hereSide = side(here.position), nextSide = side(next.position);
            if (hereSide >= 0) kept.corners[kept.count++] = here;
            // Zero counts as no crossing, since a corner on the line has already been kept and
            // would otherwise be added twice.
            if (hereSide * nextSide >= 0) continue;
            // Sides of 3 and -1 put the crossing 3/4 of the way to the next corner.
            const float share = hereSide / (hereSide - nextSide);
            kept.corners[kept.count++] = {Lerp(here.position, next.position, share), Lerp(here.uv, next.uv, share),
                                          here.color};
        }
        return kept;
    }

    void AppendTo(std::vector<Quad>& quads, const Quad& source) const {
        // Two triangles of a fan go into each quad, and an odd one out repeats the last corner:
        // five corners give 0 1 2 3 and 0 3 4 4. Fewer than three give nothing.
        for (int index = 1; index + 1 < count; index += 2) {
            quads.push_back({{corners[0], corners[index], corners[index + 1], corners[std::min(index + 2, count - 1)]},
                             source.texture,
                             source.level});
        }
    }
};

void Cutter::KeepInside(const Rect& world) {
    const Vec2 low = world.min, high = world.max;
    Keep({low, low + Vec2{1, 0}});
    Keep({low, low - Vec2{0, 1}});
    Keep({high, high - Vec2{1, 0}});
    Keep({high, high + Vec2{0, 1}});
}

void Cutter::KeepFilled(const Rect& area, const Affine& toWorld, FillMode mode, float amount) {
    // Mirroring swaps left and right, so the edge is turned round to keep the same part.
    const bool mirrored = toWorld.Determinant() < 0;
    const auto edge = [&](Vec2 point, Vec2 way) {
        return Edge{toWorld.Apply(point), toWorld.Apply(mirrored ? point - way : point + way)};
    };
    const Vec2 reach = area.At({amount, amount});
    if (mode == FillMode::Horizontal) return Keep(edge(reach, {0, 1}));
    if (mode == FillMode::Vertical) return Keep(edge(reach, {-1, 0}));

    const Vec2 centre = area.Center();
    const float angle = amount * 2 * kPi;
    const Edge rightHalf = edge(centre, {0, -1});
    // The hand turns clockwise from the top: at 0.25 it points right, and what lies above it in
    // the right half is kept.
    const Edge behindHand = edge(centre, {std::sin(angle), std::cos(angle)});
    if (amount > 0.5f) {
        notch_ = {rightHalf, behindHand};
    } else {
        Keep(rightHalf);
        Keep(behindHand);
    }
}

void Cutter::Cut(const Quad& quad, std::vector<Quad>& quads) const {
    if (edges_.count == 0 && !notch_) return quads.push_back(quad);

    Polygon polygon{{}, 4};
    std::ranges::copy(quad.corners, polygon.corners.begin());
    for (int index = 0; index < edges_.count; ++index) polygon = polygon.LeftOf(edges_.all[index]);
    if (!notch_) return polygon.AppendTo(quads, quad);

    polygon.LeftOf(notch_->first).AppendTo(quads, quad);
    // The second piece is the left half behind the hand: at 0.75, its lower quarter joins the
    // whole right half.
    polygon.LeftOf({notch_->first.to, notch_->first.from}).LeftOf(notch_->second).AppendTo(quads, quad);
}
