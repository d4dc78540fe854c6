#include "engine/graphics/quad.h"

#include <algorithm>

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
    if (!quad.outlined) return {};
    const Rect uv{quad.corners[0].uv, quad.corners[2].uv};
    return Placed(quad, quad.texture->GetOutline().CutOff(corner, uv, SizeOf(*quad.texture), level));
}
