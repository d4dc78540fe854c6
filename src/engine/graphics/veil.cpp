#include "engine/graphics/veil.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/hidden.h"
#include "engine/graphics/sprite.h"

namespace {

/// Whether the point lies inside the convex quad, or on its edge.
bool Inside(const std::array<Vec2, 4>& corners, Vec2 point) {
    bool left = false, right = false;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        const Vec2 from = corners[corner], to = corners[(corner + 1) % corners.size()];
        const float side = Cross(to - from, point - from);
        left = left || side > 0;
        right = right || side < 0;
    }
    return !(left && right);
}

}  // namespace

std::optional<float> VeilLight(const Quad& quad, const DrawState& state, const Rect& view) {
    // Only the plain white square looks the same at every pixel, whatever it is stretched to.
    if (quad.texture != Sprite::White().GetTexture() || state != DrawState{}) return {};
    const Pixel color = quad.corners[0].color;
    if (color.r != 0 || color.g != 0 || color.b != 0) return {};
    for (const Vertex& corner : quad.corners) {
        if (corner.color != color) return {};
    }
    // Where the square is wholly opaque, its pixels are all white, smoothing never reaching past its edge; the view
    // must lie inside that part.
    Quad opaque = quad;
    for (Vertex& corner : opaque.corners) corner.color.a = 255;
    const auto inside = OpaqueInterior(opaque, state);
    if (!inside) return {};
    for (const Vec2 corner : {view.min, Vec2{view.max.x, view.min.y}, view.max, Vec2{view.min.x, view.max.y}}) {
        if (!Inside(*inside, corner)) return {};
    }
    return float(255 - color.a) / 255;
}

bool DarkensWithItsTint(const DrawState& state) {
    return state.shade != Shade::Inverted;
}

void Darken(std::span<Quad> quads, std::span<Batch> batches, float light) {
    const auto darkened = [light](uint8_t channel) { return uint8_t(std::lround(float(channel) * light)); };
    for (Quad& quad : quads) {
        for (Vertex& corner : quad.corners) {
            corner.color = {darkened(corner.color.r), darkened(corner.color.g), darkened(corner.color.b),
                            corner.color.a};
        }
    }
    for (Batch& batch : batches) {
        if (auto& water = batch.state.water) water->color = (water->color * light).WithAlpha(water->color.a);
    }
}
