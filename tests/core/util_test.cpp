/*
 * Checks small helpers against hand-made input: a unit square for the geometry, built object trees
 * for the child lookup, literal values for the picker and the colour reader. The geometry tests
 * need no engine and are plain tests, while the others run in the engine's fixture.
 */
#include "core/util/find_helper.h"
#include "core/util/my_util.h"
#include "core/util/polygon_geometry.h"
#include "core/util/random_round.h"
#include "support/engine_test.h"

namespace {

using Utilities = EngineTest;

const std::vector<Vec2> kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const std::vector<Vec3> kDeepSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

TEST(PolygonGeometry, TheRightAndTopEdgesAreInside) {
    for (const Vec2 point : {Vec2(0.5f, 0.5f), {1, 0.5f}, {0.5f, 1}})
        EXPECT_TRUE(MyHelper::IsInPolygon(point, kSquare));
    // Points on the left and bottom edges are outside, so of two squares that meet at an edge just
    // one claims a point on it.
    for (const Vec2 point : {Vec2(1.5f, 0.5f), {0, 0.5f}, {0.5f, 0}})
        EXPECT_FALSE(MyHelper::IsInPolygon(point, kSquare));
}

TEST(PolygonGeometry, AFallingPointFindsTheGroundBelowIt) {
    bool isUp = false;
    Vec3 ground;
    EXPECT_TRUE(MyHelper::IsInPolygon({0.5f, 2, 7}, kDeepSquare, isUp, ground));
    EXPECT_TRUE(isUp);
    // The ground keeps the point's x and z and takes its height from the edge below, here the top
    // edge at 1.
    EXPECT_EQ(ground, Vec3(0.5f, 1, 7));
    EXPECT_FALSE(MyHelper::IsInPolygon({0.5f, 0.5f, 0}, kDeepSquare, isUp, ground));
    EXPECT_TRUE(MyHelper::IsInPolygon({0.5f, -1, 0}, kDeepSquare, isUp, ground));
    EXPECT_FALSE(isUp);
}

TEST(PolygonGeometry, NearestPointsAndWidths) {
    EXPECT_EQ(MyHelper::pintoToPolygonMinDist({-1, 0.5f}, kSquare), Vec2(0, 0.5f));
    // Past the segment's end the distance runs to that end: from (2, 1) to (1, 0) is sqrt(2),
    // where an endless line would give 1.
    EXPECT_FLOAT_EQ(MyHelper::pointToLineDist({2, 1}, {0, 0}, {1, 0}), std::sqrt(2.f));
    float left = 9, right = 9;
    MyHelper::FindMinMaxX({5, 1}, kSquare, left, right);
    EXPECT_EQ(Vec2(left, right), Vec2(0, 1));
    MyHelper::FindGroundX({5, 5, 0}, kDeepSquare, left, right);
    EXPECT_EQ(Vec2(left, right), Vec2(0, 0.99f));
}

TEST(PolygonGeometry, ConvexOutlinesTurnOneWay) {
    EXPECT_TRUE(MyHelper::IsConvex(kSquare));
    EXPECT_TRUE(MyHelper::IsConvex({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_TRUE(MyHelper::IsConvex({{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}}));
    // The corner at (1, 0.5) dents the outline, so the turn changes sign there.
    EXPECT_FALSE(MyHelper::IsConvex({{0, 0}, {2, 0}, {1, 0.5f}, {2, 1}, {0, 1}}));
    EXPECT_FALSE(MyHelper::IsConvex({{0, 0}, {1, 0}}));
}

TEST_F(Utilities, ADirectChildWinsOverADeeperOne) {
    const Ref<Object> root = Build("children: [{name: A, children: [{name: B}, {name: C}]}, {name: B, active: false}]");
    // The B under A comes earlier in the tree, yet the direct child wins, even inactive.
    EXPECT_EQ(FindHelper::FindChild(root, "B"), root->Child("B"));
    EXPECT_EQ(FindHelper::FindChild(root, "C"), root->Child("A/C"));
}

TEST_F(Utilities, APickerHandsOutEveryItemInEachPass) {
    Random_Round<int> picker({1, 2, 3});
    for (int pass = 0; pass < 3; ++pass) {
        const std::vector picked = {picker.GetRandomItem(), picker.GetRandomItem(), picker.GetRandomItem()};
        EXPECT_THAT(picked, testing::UnorderedElementsAre(1, 2, 3));
    }
}

TEST_F(Utilities, ColoursAreReadInEveryNotation) {
    for (const char* red : {"FF0000", "#f00", "#F00F", "ff0000ff"})
        EXPECT_EQ(MyUtil::TryParseHtmlString(red), Color(1, 0, 0));
    EXPECT_EQ(MyUtil::TryParseHtmlString("rouge!"), Color::White());
}

}  // namespace
