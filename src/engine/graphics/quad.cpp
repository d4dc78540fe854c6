/*
 * Works out the polygons that a quad is drawn as, each corner with its position, place in the
 * picture and colour. An outlined quad is split by its texture's ink outline into the shape that
 * may show something and the clear pieces cut off its corners; both go through the same mapping,
 * so their shared edges agree. `PartOf` instead clips a quad to a rectangle, and relies on what
 * `IsUpright` tests without testing it again.
 */
#include "engine/graphics/quad.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture.h"

namespace {

/// The shape that `part` (in shares of the picture) covers of the quad.
QuadShape Placed(const Quad& quad, const InkOutline::Shape& part) {
    const auto& [c0, c1, c2, c3] = quad.corners;
    QuadShape shape;
    for (int index = 0; index < part.count; ++index) {
        const Vec2 uv = part.corners[index];
        // As shares of the quad's sides, so that a corner of the quad itself comes out as exactly that corner.
        const Vec2 share = (uv - c0.uv) / (c2.uv - c0.uv);
        // Blends the four corners by the shares: where the picture's x runs from 0.2 to 0.6, a
        // point at 0.3 on the bottom edge lies 0.75 of the first corner and 0.25 of the second.
        // The whole shape takes the first corner's colour.
        const Vec2 position = c0.position * ((1 - share.x) * (1 - share.y)) + c1.position * (share.x * (1 - share.y)) +
                              c2.position * (share.x * share.y) + c3.position * ((1 - share.x) * share.y);
        shape.corners[index] = {position, uv, c0.color};
    }
    shape.count = part.count;
    return shape;
}

Vec2 SizeOf(const Texture& texture) {
    return {float(texture.Width()), float(texture.Height())};
}

}  // namespace

QuadShape ShapeOf(const Quad& quad, int level) {
    if (quad.outlined) {
        const Rect uv{quad.corners[0].uv, quad.corners[2].uv};
        return Placed(quad, quad.texture->GetOutline().Within(uv, SizeOf(*quad.texture), level));
    }
    QuadShape shape;
    std::ranges::copy(quad.corners, shape.corners.begin());
    shape.count = int(quad.corners.size());
    return shape;
}

QuadShape CutOffCorner(const Quad& quad, int level, int corner) {
    // The shape is also empty when the outline has no cut at this corner.
    if (!quad.outlined) return {};
    const Rect uv{quad.corners[0].uv, quad.corners[2].uv};
    return Placed(quad, quad.texture->GetOutline().CutOff(corner, uv, SizeOf(*quad.texture), level));
}

// Comparisons are exact, so the slightest turn fails. Mirrored quads pass, as opposite sides need
// only differ.
bool IsUpright(const Quad& quad) {
    if (quad.outlined) return false;
    const auto& [c0, c1, c2, c3] = quad.corners;
    const auto same = [&](auto of) { return of(c0) == of(c1) && of(c0) == of(c2) && of(c0) == of(c3); };
    if (!same([](const Vertex& corner) { return corner.color; })) return false;
    return c0.position.y == c1.position.y && c1.position.x == c2.position.x && c2.position.y == c3.position.y &&
           c3.position.x == c0.position.x && c0.uv.y == c1.uv.y && c1.uv.x == c2.uv.x && c2.uv.y == c3.uv.y &&
           c3.uv.x == c0.uv.x && c0.position.x != c1.position.x && c0.position.y != c3.position.y;
}

QuadShape PartOf(const Quad& quad, const Rect& area) {
    const auto& [c0, c1, c2, c3] = quad.corners;
    // Growing from one corner to the opposite one keeps min below max even for a mirrored quad.
    const Rect whole = Rect{c0.position, c0.position}.Including(c2.position);
    const Rect part = whole.Intersection(area);
    if (part.Width() <= 0 || part.Height() <= 0) return {};
    // A side of the quad's own keeps its corners' places exactly: lerp gives each end back as it is.
    const auto along = [](float at, float from, float to, float uvFrom, float uvTo) {
        // Measured from the quad's own first side, so mirroring is kept: with x from 10 to 0 and
        // uv from 0 to 1, x = 2 gives 0.8.
        return at == from ? uvFrom : at == to ? uvTo : std::lerp(uvFrom, uvTo, (at - from) / (to - from));
    };
    const auto corner = [&](Vec2 at) {
        return Vertex{at,
                      {along(at.x, c0.position.x, c1.position.x, c0.uv.x, c1.uv.x),
                       along(at.y, c0.position.y, c3.position.y, c0.uv.y, c3.uv.y)},
                      c0.color};
    };
    QuadShape shape;
    shape.corners[0] = corner(part.min);
    shape.corners[1] = corner({part.max.x, part.min.y});
    shape.corners[2] = corner(part.max);
    shape.corners[3] = corner({part.min.x, part.max.y});
    shape.count = 4;
    return shape;
}
