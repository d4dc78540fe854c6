#include "engine/graphics/hidden.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "engine/graphics/texture.h"

void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << "{" << box.minX << ", " << box.minY << ", " << box.maxX << ", " << box.maxY << "}";
}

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

TEST(OpaqueInterior, KeepsAPixelOfItsLevelInsideTheOpaqueBoxButReachesThePicturesOwnEdges) {
    // Ten units to a hundred pixels: a pixel of the picture is 0.1, of its halved copy 0.2. The opaque box reaches
    // the picture's left, right and bottom edges, where the atlas's frame goes on opaque.
    EXPECT_THAT(OpaqueInterior(QuadOf({{0, 0}, {10, 10}}), {}), Optional(Around(Corners({{0, 0}, {10, 7.9f}}))));
    EXPECT_THAT(OpaqueInterior(QuadOf({{0, 0}, {10, 10}}, {{0, 0}, {1, 1}}, 1), {}),
                Optional(Around(Corners({{0, 0}, {10, 7.8f}}))));
    // A part of the picture, stretched and flipped, is cut where the picture is.
    EXPECT_THAT(OpaqueInterior(QuadOf({{10, 0}, {0, 20}}, {{0.5f, 0.5f}, {1, 1}}), {}),
                Optional(Around(std::array{Vec2(10, 0), Vec2(0, 0), Vec2(0, 11.6f), Vec2(10, 11.6f)})));

    // A box inside the picture, or one only a pixel deep at its edge, keeps a pixel in all round.
    const Texture inside(Image(100, 100), Rect{{10, 0}, {90, 1}});
    Quad quad = QuadOf({{0, 0}, {10, 10}});
    quad.texture = &inside;
    EXPECT_EQ(OpaqueInterior(quad, {}), std::nullopt);
    const Texture inner(Image(100, 100), Rect{{10, 20}, {90, 80}});
    quad.texture = &inner;
    EXPECT_THAT(OpaqueInterior(quad, {}), Optional(Around(Corners({{1.1f, 2.1f}, {8.9f, 7.9f}}))));
}

/// Boxes of whole pixels, as `ShownParts` finds them, checked pixel by pixel: they do not overlap, and hold every
/// pixel of the box that no cover holds, and with `exact` no other.
std::vector<PixelBox> Shown(const PixelBox& box, const std::vector<PixelBox>& covers, bool exact, int room = 4) {
    std::vector<PixelBox> parts(room);
    parts.resize(ShownParts(box, covers, parts));
    const auto holds = [](const PixelBox& in, int x, int y) {
        return x >= in.minX && x < in.maxX && y >= in.minY && y < in.maxY;
    };
    for (int y = box.minY - 1; y <= box.maxY; ++y) {
        for (int x = box.minX - 1; x <= box.maxX; ++x) {
            const bool shows =
                holds(box, x, y) && std::ranges::none_of(covers, [&](auto& c) { return holds(c, x, y); });
            const auto held = std::ranges::count_if(parts, [&](const PixelBox& part) { return holds(part, x, y); });
            EXPECT_LE(held, 1) << "drawn twice at " << x << ", " << y;
            if (shows) {
                EXPECT_EQ(held, 1) << "left out at " << x << ", " << y;
            } else if (exact || !holds(box, x, y)) {
                EXPECT_EQ(held, 0) << "drawn though hidden at " << x << ", " << y;
            }
        }
    }
    return parts;
}

TEST(ShownParts, HoldJustWhatTheCoversLeaveShowing) {
    const PixelBox box{0, 0, 100, 50};
    using Boxes = std::vector<PixelBox>;
    // Nothing covered, or covers only beyond the box.
    EXPECT_EQ(Shown(box, {}, true), Boxes{box});
    EXPECT_EQ(Shown(box, {{-20, 0, 0, 50}, {100, -10, 120, 60}}, true), Boxes{box});
    // All of it covered, by one box or by two that meet.
    EXPECT_EQ(Shown(box, {{-5, -5, 105, 55}}, true), Boxes{});
    EXPECT_EQ(Shown(box, {{0, 0, 40, 50}, {40, 0, 100, 50}}, true), Boxes{});
    // A window between two walls, and with a strip above them both: the strip's parts beside the window.
    EXPECT_EQ(Shown(box, {{0, 0, 40, 50}, {60, 0, 100, 50}}, true), (Boxes{{40, 0, 60, 50}}));
    EXPECT_EQ(Shown(box, {{0, 0, 40, 40}, {60, 0, 100, 40}}, true),
              (Boxes{{0, 40, 40, 50}, {40, 0, 60, 50}, {60, 40, 100, 50}}));
    // Two windows apart, and a hole in the middle of a cover.
    const Boxes walls{{0, 0, 10, 50}, {20, 0, 70, 50}, {80, 0, 100, 50}};
    EXPECT_EQ(Shown(box, walls, true), (Boxes{{10, 0, 20, 50}, {70, 0, 80, 50}}));
    EXPECT_EQ(Shown(box, {{0, 0, 100, 20}, {0, 30, 100, 50}, {0, 20, 45, 30}, {55, 20, 100, 30}}, true),
              (Boxes{{45, 20, 55, 30}}));
    // A run of cells goes on into the next column that has the same run, whatever else that column shows.
    EXPECT_EQ(Shown(box, {{0, 10, 30, 50}, {30, 10, 60, 20}, {30, 30, 60, 50}, {60, 10, 100, 50}}, true),
              (Boxes{{0, 0, 100, 10}, {30, 20, 60, 30}}));
}

TEST(ShownParts, WithTooLittleRoomHoldColumnsThatHoldSomeOfWhatIsHiddenToo) {
    const PixelBox box{0, 0, 100, 50};
    using Boxes = std::vector<PixelBox>;
    const Boxes walls{{0, 0, 10, 50}, {20, 0, 70, 50}, {80, 0, 100, 50}};
    EXPECT_EQ(Shown(box, walls, false, 1), (Boxes{{10, 0, 80, 50}}));
    // The strip above the walls joins the columns into one.
    EXPECT_EQ(Shown(box, {{0, 0, 40, 40}, {60, 0, 100, 40}}, false, 2), Boxes{box});
    // Windows in a row of walls, more than there is room for: the last part holds those past the room.
    Boxes row;
    for (int x = 0; x < 100; x += 10) row.push_back({x, 0, x + 8, 50});
    EXPECT_EQ(Shown(box, row, false, 3), (Boxes{{8, 0, 10, 50}, {18, 0, 20, 50}, {28, 0, 100, 50}}));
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
