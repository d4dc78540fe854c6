/*
 * Gives canvases their pixel layer, a test for points on it, and a walk over the pixels of a round
 * dab.
 */
#include "behaviours/painting/paint_layer.h"

#include "engine/physics/collider.h"

std::shared_ptr<Texture> PaintLayerFor(const Component& owner) {
    const Vec2 pixels = owner.Get<Collider>()->size * Sprite::kPixelsPerUnit;
    return std::make_shared<Texture>(int(pixels.x), int(pixels.y));
}

bool IsOnLayer(const Texture& layer, Vec2 point) {
    return std::abs(point.x) < layer.Width() / 2.f && std::abs(point.y) < layer.Height() / 2.f;
}

void ForEachPixelOfDab(const Image& image, Vec2 centre, float radius,
                       const std::function<void(int x, int y, float nearness)>& visit) {
    // Starting at 0 or above and stopping at the image's edge lets a dab hang over the border.
    for (int y = std::max(0.f, centre.y - radius); y < image.height && y <= centre.y + radius; ++y) {
        for (int x = std::max(0.f, centre.x - radius); x < image.width && x <= centre.x + radius; ++x) {
            // With radius 50, a pixel 25 away has nearness 0.5.
            const float nearness = 1 - Distance(Vec2(x, y), centre) / radius;
            if (nearness > 0) visit(x, y, nearness);
        }
    }
}
