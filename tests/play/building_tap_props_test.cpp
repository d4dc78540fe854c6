/*
 * Taps three props of the sea hall, the ghost, the toy train and the lever with its cupboard, and
 * follows each through its motion. The tests wait to known moments of an animation, look at size,
 * position or angle there, and tap again midway to show that a busy prop takes no second tap.
 */
#include <cmath>

#include "core/record/save_read_info.h"
#include "play/play_test.h"

namespace {

class BuildingTapProps : public PlayTest {
protected:
    void EnterTheSeaHall() {
        Record().FirstEnterSchool = false;
        Enter("School", 2);
    }
    float GhostSize() { return Find("Ghost/Sheet")->LocalScale().x; }
};

TEST_F(BuildingTapProps, TheGhostVanishesOnATapAndFloatsBackAFewSecondsLater) {
    EnterTheSeaHall();
    Reveal("Ghost");
    TakeTrace();
    Tap("Ghost");
    EXPECT_TRUE(Heard("baiSeChuangLianSwitch"));
    Wait(0.35f);
    EXPECT_NEAR(GhostSize(), 0, 0.01f);

    TakeTrace();
    Tap("Ghost");
    EXPECT_FALSE(Heard("baiSeChuangLianSwitch")) << "a tap while it is away is not taken";

    // Its wait is three to five seconds, and its return half a second.
    Wait(3);
    // About 3.35 s after the tap even the shortest absence, 3 s and 0.5 s of return, is not quite
    // over.
    EXPECT_LT(GhostSize(), 0.99f);
    // 0.35 + 3 + 2.3 = 5.65 s, past the longest absence of 5 + 0.5 s.
    Wait(2.3f);
    EXPECT_NEAR(GhostSize(), 1, 0.01f);
    TakeTrace();
    Tap("Ghost");
    EXPECT_TRUE(Heard("baiSeChuangLianSwitch"));
}

TEST_F(BuildingTapProps, TheToyTrainChugsToTheFarEndAndBackWithAHopEachWay) {
    EnterTheSeaHall();
    Reveal("ToyTrain");
    const Ref<Object> train = Find("ToyTrain/Locomotive");
    const float start = train->LocalPosition().x, rail = train->LocalPosition().y;
    for (const float end : {start + 3, start}) {
        Tap("ToyTrain");
        Wait(0.3f);
        EXPECT_NEAR(train->LocalPosition().y, 0.4f, 0.02f) << "the top of its hop";
        Tap("ToyTrain");  // not taken while it is on its way
        Wait(0.35f);
        EXPECT_NEAR(train->LocalPosition().x, end, 0.01f);
        EXPECT_NEAR(train->LocalPosition().y, rail, 0.01f);
    }
}

TEST_F(BuildingTapProps, TheLeverTiltsAndWorksItsCupboardAtEachTap) {
    EnterTheSeaHall();
    Reveal("Lever");
    const Ref<Object> handle = Find("Lever/Handle");
    const float start = handle->LocalAngle();
    for (const bool open : {true, false, true}) {
        TakeTrace();
        Tap("Lever/Handle");
        Wait(0.3f);
        // The remainder folds whole turns away: an angle of 330 against -30 differs by 360, which
        // becomes 0.
        EXPECT_NEAR(std::remainder(handle->LocalAngle() - (open ? -30 : start), 360.f), 0, 0.5f);
        EXPECT_EQ(IsShown("WallCabinet/Opened"), open);
        EXPECT_TRUE(Heard(open ? "openShelf" : "closeShelf"));
    }
    // The cupboard opens by itself too, and the lever then shuts it.
    Tap("WallCabinet");
    EXPECT_FALSE(IsShown("WallCabinet/Opened"));
    Tap("Lever/Handle");
    EXPECT_TRUE(IsShown("WallCabinet/Opened"));
}

}  // namespace
