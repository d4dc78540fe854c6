#include "engine/graphics/line_renderer.h"

#include "engine/content/field_codecs.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"

REGISTER(LineRenderer, .role = Role::AddedAtRunTime);

namespace {

constexpr int kTipPixels = 64;
/// The clear rim round the disc smooths the line's edge even when the tip is drawn at an eighth.
constexpr float kDiscRadius = 24;
/// The sine of a turn so slight that it leaves no gap to fill.
constexpr float kSlightTurn = 0.02f;

/// A white disc. The ends and corners of a line are the disc; the stretches between are its middle column.
const Texture& Tip() {
    static const Texture tip = [] {
        Image image(kTipPixels, kTipPixels);
        const Vec2 centre = Vec2(kTipPixels - 1, kTipPixels - 1) / 2;
        for (int y = 0; y < kTipPixels; ++y) {
            for (int x = 0; x < kTipPixels; ++x) {
                image.At(x, y) = Pixel::From({1, 1, 1, kDiscRadius + 0.5f - Distance(Vec2(x, y), centre)});
            }
        }
        return Texture(std::move(image));
    }();
    return tip;
}

}  // namespace

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(points, width);
}

void LineRenderer::AddWorldPoint(Vec2 point) {
    points.push_back(object->ToLocal(point));
}

Rect LineRenderer::LocalBounds() const {
    if (points.empty()) return {};
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : points) bounds = bounds.Including(point);
    return bounds.Grown(width / 2);
}

void LineRenderer::Draw(DrawList& list) {
    const Affine& toWorld = object->WorldMatrix();
    const float side = width * kTipPixels / (2 * kDiscRadius);
    Vec2 lastWay;
    for (size_t index = 0; index < points.size(); ++index) {
        const Vec2 from = points[index];
        const Vec2 step = index + 1 < points.size() ? points[index + 1] - from : Vec2();
        const Vec2 way = step.Normalized();
        if (Dot(way, lastWay) <= 0 || std::abs(Cross(way, lastWay)) > kSlightTurn) {
            list.AddPart(Tip(), {{0, 0}, {1, 1}}, Rect::Around(from, {side, side}), toWorld);
        }
        lastWay = way;
        if (way == Vec2()) continue;
        const Affine along{way.x, way.y, -way.y, way.x, from.x, from.y};
        list.AddPart(Tip(), {{0.5f, 0}, {0.5f, 1}}, {{0, -side / 2}, {step.Length(), side / 2}}, toWorld * along);
    }
}
