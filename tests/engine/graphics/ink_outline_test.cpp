#include "engine/graphics/ink_outline.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <span>

namespace {

using testing::ElementsAre;

constexpr int kSide = 100;
constexpr Rect kWhole{{0, 0}, {1, 1}};

Image Picture(const std::function<bool(int, int)>& inked) {
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (inked(x, y)) image.At(x, y) = {10, 20, 30, 40};
        }
    }
    return image;
}

bool Inside(const InkOutline::Shape& shape, Vec2 point) {
    for (int index = 0; index < shape.count; ++index) {
        const Vec2 from = shape.corners[index], to = shape.corners[(index + 1) % shape.count];
        if (Cross(to - from, point - from) < -1e-6f) return false;
    }
    return true;
}

/// Whether the shape at each level holds all that smoothing can draw of every inked pixel: its square, widened by
/// half a pixel of the level's copy beyond the copy's pixel that holds it.
bool HoldsAllItCanShow(const InkOutline& outline, const Image& image) {
    for (int level = 0; level < 4; ++level) {
        const InkOutline::Shape shape = outline.Within({{-0.1f, -0.1f}, {1.1f, 1.1f}}, {kSide, kSide}, level);
        const float step = float(1 << level);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (image.At(x, y) == Pixel{}) continue;
                const Vec2 low = Vec2(std::floor(x / step) - 0.5f, std::floor(y / step) - 0.5f) * step;
                for (const Vec2 corner :
                     {low, low + Vec2(2, 0) * step, low + Vec2(2, 2) * step, low + Vec2(0, 2) * step}) {
                    if (!Inside(shape, corner / kSide)) return false;
                }
            }
        }
    }
    return true;
}

TEST(InkOutline, CutsARoundPicturesCornersAlongItsEdge) {
    const Image disc = Picture([](int x, int y) { return Vec2(x + 0.5f - 50, y + 0.5f - 50).Length() < 50; });
    const InkOutline outline = InkOutline::Of(disc);
    // A cut that touches the circle takes 2 - sqrt(2) of the radius off each side at a corner.
    for (const Vec2 legs : outline.cuts) {
        EXPECT_NEAR(legs.x, 29.3f, 1.5f);
        EXPECT_NEAR(legs.y, 29.3f, 1.5f);
    }
    EXPECT_GT(outline.Saving({kSide, kSide}), 0.16f);
    EXPECT_TRUE(HoldsAllItCanShow(outline, disc));
    // Where the corner is cut nothing is drawn, at a whole size and at an eighth.
    EXPECT_FALSE(Inside(outline.Within(kWhole, {kSide, kSide}, 0), {0.05f, 0.05f}));
    EXPECT_FALSE(Inside(outline.Within(kWhole, {kSide, kSide}, 3), {0.02f, 0.02f}));
}

TEST(InkOutline, CutsNoCornerThatHoldsInk) {
    // An L along the bottom and the left: only its empty top right can go, and only as far as a straight cut allows.
    const Image corner = Picture([](int x, int y) { return x < 30 || y < 30; });
    const InkOutline outline = InkOutline::Of(corner);
    EXPECT_THAT(outline.cuts, ElementsAre(Vec2(), Vec2(), Vec2(70, 70), Vec2()));
    EXPECT_TRUE(HoldsAllItCanShow(outline, corner));

    const Image full = Picture([](int, int) { return true; });
    EXPECT_FALSE(InkOutline::Of(full).Cuts());
    const InkOutline::Shape box = InkOutline::Of(full).Within({{-0.01f, -0.01f}, {1.01f, 1.01f}}, {kSide, kSide}, 0);
    EXPECT_THAT(std::span(box.corners).first(box.count),
                ElementsAre(Vec2(-0.01f, -0.01f), Vec2(1.01f, -0.01f), Vec2(1.01f, 1.01f), Vec2(-0.01f, 1.01f)));
}

}  // namespace
