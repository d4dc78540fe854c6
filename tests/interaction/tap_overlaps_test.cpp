/*
 * Builds a small room of overlapping tap targets and checks which pairs are reported as lying on
 * each other.
 */
#include "interaction/tap_overlaps.h"

#include "support/engine_test.h"

namespace {

using TapOverlaps = EngineTest;

TEST_F(TapOverlaps, FindOnlyTheCopyThatHidesAnotherTarget) {
    // Only the windows may be reported: a badge on its own door, a bell of another button type,
    // and inactive, disabled or buttonless things do not count.
    const Ref<Object> room = Build(R"(
children:
  - {name: Window, at: [0, 3], collider: [4, 3], MyCollButton: }
  - {name: Window, at: [0.5, 3], collider: [4, 3], MyCollButton: }
  - {name: Farther, at: [1, 3], collider: [4, 3], MyCollButton: }
  - {name: Door, at: [10, 0], collider: [3, 5], MyCollButton: , children: [{name: Badge, collider: [3, 5], MyCollButton: }]}
  - {name: Bell, at: [10, 0], collider: [1, 1], MyCollButton2: }
  - {name: Shut, at: [20, 0], collider: [2, 3], MyCollButton: }
  - {name: Open, at: [20, 0], collider: [2, 3], MyCollButton: , active: false}
  - {name: Off, at: [20, 0], Collider: {size: [2, 3], enabled: false}, MyCollButton: }
  - {name: Picture, at: [20, 0], collider: [2, 3]}
)");
    const std::vector<TapOverlap> found = TapTargetsLyingOnEachOther(room);
    ASSERT_EQ(found.size(), 2u) << "the second window hides the first, and the farther one the second";
    EXPECT_EQ(found[0].first, room->ChildList()[0]);
    EXPECT_EQ(found[0].second, room->ChildList()[1]);
    // The windows are 4 wide and 0.5 apart at equal height, so they share 3.5 / 4 = 0.875.
    EXPECT_NEAR(found[0].share, 3.5f / 4, 1e-4);
    EXPECT_EQ(found[1].second, room->Child("Farther"));
}

}  // namespace
