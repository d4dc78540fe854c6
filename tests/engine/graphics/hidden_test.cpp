#include "engine/graphics/hidden.h"

#include <gmock/gmock.h>

#include "engine/graphics/texture.h"

namespace {

using testing::Optional;

MATCHER_P(Around, corners, "has its corners within a thousandth of a unit of those") {
    for (size_t index = 0; index < corners.size(); ++index) {
        if ((arg[index] - corners[index]).Length() > 1e-3f) return false;
    }
    return true;
}

/// A picture of 100 x 100 pixels, opaque but for its top 20 rows.
const Texture kPicture(Image(100, 100), Rect{{0, 0}, {100, 80}});

/// The picture's part `uv` over `area`, as the draw list makes it.
Quad QuadOf(const Rect& area, const Rect& uv = {{0, 0}, {1, 1}}, int level = 0, uint8_t alpha = 255) {
    const Pixel color{alpha, alpha, alpha, alpha};
    return {{{{area.min, uv.min, color},
              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
              {area.max, uv.max, color},
              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}},
            &kPicture,
            level};
}

std::array<Vec2, 4> Corners(const Rect& area) {
    return {area.min, Vec2{area.max.x, area.min.y}, area.max, Vec2{area.min.x, area.max.y}};
}

TEST(OpaqueInterior, KeepsAPixelOfItsLevelInsideTheOpaqueBox) {
    // Ten units to a hundred pixels: a pixel of the picture is 0.1, of its halved copy 0.2.
    EXPECT_THAT(OpaqueInterior(QuadOf({{0, 0}, {10, 10}}), {}),
                Optional(Around(Corners({{0.1f, 0.1f}, {9.9f, 7.9f}}))));
    EXPECT_THAT(OpaqueInterior(QuadOf({{0, 0}, {10, 10}}, {{0, 0}, {1, 1}}, 1), {}),
                Optional(Around(Corners({{0.2f, 0.2f}, {9.8f, 7.8f}}))));
    // A part of the picture, stretched and flipped, is cut where the picture is.
    EXPECT_THAT(OpaqueInterior(QuadOf({{10, 0}, {0, 20}}, {{0.5f, 0}, {1, 0.5f}}), {}),
                Optional(Around(std::array{Vec2(10, 0.4f), Vec2(0.2f, 0.4f), Vec2(0.2f, 20), Vec2(10, 20)})));
}

TEST(OpaqueInterior, NoneWhereTheQuadMayLetAnythingThrough) {
    Quad triangle = QuadOf({{0, 0}, {10, 10}});
    triangle.corners[3] = triangle.corners[2];
    Quad skewed = QuadOf({{0, 0}, {10, 10}});
    skewed.corners[2].position.x += 3;
    const std::pair<Quad, DrawState> kCases[] = {
        {QuadOf({{0, 0}, {10, 10}}, {{0, 0}, {1, 1}}, 0, 254), {}},
        {QuadOf({{0, 0}, {10, 10}}), {.blur = 2}},
        {QuadOf({{0, 0}, {10, 10}}), {.stencil = DrawState::Stencil::Inside}},
        {QuadOf({{0, 0}, {10, 10}}), {.stencil = DrawState::Stencil::Write}},
        {QuadOf({{0, 0}, {10, 2}}, {{0, 0.8f}, {1, 1}}), {}},  // only the clear rows
        {triangle, {}},
        {skewed, {}},
    };
    for (const auto& [quad, state] : kCases) EXPECT_EQ(OpaqueInterior(quad, state), std::nullopt);
}

}  // namespace
