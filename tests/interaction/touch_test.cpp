/*
 * Presses, moves and lifts simulated fingers over toys and buttons, and checks which finger holds
 * which item. Most tests read the result from where the toys end up: a held toy follows its
 * finger, and a released one falls to the floor. The touch frame is shared state, so input
 * switched off in a test has to be switched on again before further touches.
 */
#include "core/camera/scene_property.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "interaction/tap_target.h"
#include "interaction/touch_frame.h"
#include "play/bare_room.h"

namespace {

using Touching = BareRoomTest;

TEST_F(Touching, TwoFingersDragTwoToysAndLiftingOneLeavesTheOtherHeld) {
    const auto left = Place<Goods>("common/toy", {-3, -4}), right = Place<Goods>("common/toy", {3, -4});
    Down(left, 0);
    Down(right, 1);
    Move(Vec2(-2, 1), 0.3f, 0);
    Move(Vec2(2, 2), 0.3f, 1);
    // A held toy hangs 0.3 above its finger, so a finger at y = 1 holds it at 1.3.
    EXPECT_NEAR(Distance(left->object->XY(), {-2, 1.3f}), 0, 0.05);

    Up(0);
    Move(Vec2(4, 2), 1.5f, 1);
    EXPECT_NEAR(left->object->XY().y, kFloorY, 0.01);
    EXPECT_NEAR(Distance(right->object->XY(), {4, 2.3f}), 0, 0.05);
}

TEST_F(Touching, ACancelledFingerDropsItsToyAndClicksNothing) {
    const auto lost = Place<Goods>("common/toy", {-6, -4});
    const auto bed = Place<MyCollButton>("common/bed", {0, -2.8f});
    int releases = 0, clicks = 0;
    bed->OnMouseUp_.Add(bed, [&] { ++releases; });
    bed->OnMouseClick.Add(bed, [&] { ++clicks; });
    Down(lost, 0);
    Down(bed, 1);
    MoveBy({0, 4}, 0.3f, 0);

    // Losing focus cancels both fingers. The bed must still hear a release, so that it does not
    // stay pressed, but no click.
    SetFocus(false);
    SetFocus(true);
    Wait(1.5f);
    EXPECT_NEAR(lost->object->XY().y, kFloorY, 0.01);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touching, AFingerLiftedWhileInputIsOffDoesNotPassItsToyToTheNextFinger) {
    const auto toy = Place<Goods>("common/toy", {-3, -4}), kept = Place<Goods>("common/toy", {-6, -4});
    Down(toy);
    Down(kept, 1);
    MoveBy({0, 4});
    TouchFrame::Instance()->allTouchCanUse = false;
    Up();
    Wait(0.2f);
    EXPECT_TRUE(toy->touchOn);

    TouchFrame::Instance()->allTouchCanUse = true;
    // The new finger starts away from both toys. The toy whose finger was lifted must fall at x =
    // -3, not follow this drag.
    Drag(Vec2(4, 2), Vec2(4, 3));
    Wait(1);
    EXPECT_NEAR(Distance(toy->object->XY(), {-3, kFloorY}), 0, 0.05);
    EXPECT_TRUE(kept->touchOn);
}

TEST_F(Touching, AToyAtTheScreensEdgeScrollsTheRoomAsFarAsItsWall) {
    Down(Place<Goods>("common/toy", {0, -4}));
    Move(Vec2(5, 0));
    EXPECT_EQ(MainCameraObject()->XY().x, 0);

    // At 98% of the screen's width the finger lies in the scrolling margin, which x = 5 did not
    // reach.
    Move(Target::Pixel{Screen::Size() * Vec2(0.98f, 0.5f)});
    Wait(6);
    EXPECT_NEAR(Camera::Main()->View().max.x, MyGlobal::Instance()->rightDownRange->XY().x, 0.01);
}

TEST_F(Touching, AButtonOnAToyClicksOnATapAndGivesWayToADrag) {
    const auto toy = Place<Goods>("common/toy", {0, -4});
    const auto button = toy->object->Add<MyCollButton>();
    int clicks = 0, pickUps = 0;
    button->OnMouseClick.Add(button, [&] { ++clicks; });
    toy->MyOnTouchDown.Add(toy, [&] { ++pickUps; });
    WaitFrames(1);

    Tap(toy);
    EXPECT_EQ(std::pair(clicks, pickUps), std::pair(1, 0));
    Drag(toy, Vec2(2, 0));
    EXPECT_EQ(std::pair(clicks, pickUps), std::pair(1, 1));
}

TEST_F(Touching, AToyHandedAFingerFollowsItOrFallsIfTheFingerIsGone) {
    const auto handed = Place<Goods>("common/toy", {-3, 1}), late = Place<Goods>("common/toy", {3, 1});
    Down(Vec2(0, 0));
    TouchFrame::Instance()->AddTouchItem_Down(handed, 0);
    // No finger 7 is down, so this toy has nothing to follow and must fall.
    TouchFrame::Instance()->AddTouchItem_Down(late, 7);
    Wait(1.5f);
    EXPECT_NEAR(Distance(handed->object->XY(), {0, 0.3f}), 0, 0.05);
    EXPECT_NEAR(late->object->XY().y, kFloorY, 0.01);
}

TEST_F(Touching, TheFingersCountedAreThoseThatHoldItemsHoweverTheyCameToHoldThem) {
    const Ref<TouchFrame> frame = TouchFrame::Instance();
    const auto picked = Place<Goods>("common/toy", {-3, -4}), handed = Place<Goods>("common/toy", {3, 1});
    Down(picked, 0);
    Down(Vec2(0, 0), 1);
    frame->AddTouchItem_Down(handed, 1);
    EXPECT_EQ(frame->FingerCount(), 2);

    frame->RemoveTouchItem_Up(picked);
    EXPECT_EQ(frame->FingerCount(), 1);
    // Destroying a held item must release its finger from the count, though that finger is still
    // down.
    handed->object->Destroy();
    Wait(0.1f);
    EXPECT_EQ(frame->FingerCount(), 0);
    Up(0);
    Up(1);
    EXPECT_EQ(frame->FingerCount(), 0);
}

}  // namespace
