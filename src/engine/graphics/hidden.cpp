#include "engine/graphics/hidden.h"

#include <cmath>

#include "engine/graphics/texture.h"

namespace {

/// The wholly opaque pixels of a picture as drawn at a level, kept one of that level's pixels in from the edge of
/// the box, so that smoothing never reaches past it; in shares of the whole picture.
Rect OpaqueShares(const Texture& texture, int level) {
    const Rect& opaque = texture.Opaque();
    const float step = float(1 << level);
    const auto inner = [&](float from, float to, float size) {
        return std::pair((std::ceil(from / step) + 1) * step / size, (std::floor(to / step) - 1) * step / size);
    };
    const auto [left, right] = inner(opaque.min.x, opaque.max.x, float(texture.Width()));
    const auto [bottom, top] = inner(opaque.min.y, opaque.max.y, float(texture.Height()));
    return {{left, bottom}, {right, top}};
}

}  // namespace

std::optional<std::array<Vec2, 4>> OpaqueInterior(const Quad& quad, const DrawState& state) {
    if (!quad.texture || state.blur > 0 || state.stencil != DrawState::Stencil::Ignore) return {};
    const auto& [c0, c1, c2, c3] = quad.corners;
    for (const Vertex& corner : quad.corners) {
        if (corner.color.a != 255) return {};
    }
    if (quad.texture->Opaque().Area() <= 0) return {};

    // A quad that shows an upright part of its picture, whole, is the part's image under one affine map; a cut one,
    // or one that skews its picture, is left alone.
    const Vec2 along = c1.uv - c0.uv, across = c3.uv - c0.uv;
    if (along.y != 0 || across.x != 0 || along.x == 0 || across.y == 0 || c2.uv != c1.uv + across) return {};
    const auto place = [&](Vec2 uv) {
        const Vec2 share = (uv - c0.uv) / Vec2(along.x, across.y);
        return c0.position + (c1.position - c0.position) * share.x + (c3.position - c0.position) * share.y;
    };
    const Vec2 far = place(c2.uv);
    if (std::abs(far.x - c2.position.x) + std::abs(far.y - c2.position.y) >
        1e-3f * (c2.position - c0.position).Length()) {
        return {};
    }

    const Rect shown{{std::min(c0.uv.x, c1.uv.x), std::min(c0.uv.y, c3.uv.y)},
                     {std::max(c0.uv.x, c1.uv.x), std::max(c0.uv.y, c3.uv.y)}};
    const Rect inside = shown.Intersection(OpaqueShares(*quad.texture, quad.level));
    if (inside.Width() <= 0 || inside.Height() <= 0) return {};
    return std::array{place(inside.min), place({inside.max.x, inside.min.y}), place(inside.max),
                      place({inside.min.x, inside.max.y})};
}
