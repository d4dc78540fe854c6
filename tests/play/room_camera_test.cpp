/*
 * Drives the camera with a simulated finger and checks where it stops, glides, springs back or
 * takes its height. The fixture switches off the ward's contents, sets the side limits to -20 and
 * 20 and centres the camera, so a test starts from x 0 unless it moves the camera itself. Pull
 * presses at the camera's centre and moves without lifting, which lets a test read the held
 * position before it calls Up to see what follows.
 */
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/interface/game_ui.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"
#include "engine/graphics/camera.h"
#include "play/play_test.h"

namespace {

/// The ward with nothing in it to catch a finger.
class RoomCamera : public PlayTest {
protected:
    RoomCamera() {
        Enter("DarkMagic");
        for (const Ref<Object>& thing : MyGlobal::Instance()->ActiveScene_Tf()->Children()) thing->SetActive(false);
        MyGlobal::Instance()->leftRange->SetX(-20);
        MyGlobal::Instance()->rightDownRange->SetX(20);
        MainCameraObject()->SetX(0);
    }

    static Vec2 CameraAt() { return MainCameraObject()->XY(); }
    void Pull(float units, float seconds) {
        Down(CameraAt());
        MoveBy({units, 0}, seconds);
    }
};

TEST_F(RoomCamera, FollowsTheFingerAndGlidesOnAfterAFlick) {
    Pull(-3, 0.1f);
    EXPECT_NEAR(CameraAt().x, 3, 0.01f);
    Up();
    Wait(1);
    EXPECT_GT(CameraAt().x, 5);
}

TEST_F(RoomCamera, ResistsAtAnEdgeAndSpringsBack) {
    // The fixture's left limit of -20 plus 9.6 gives -10.4 as the camera's last resting place; a
    // pull of 5 beyond it may stretch the view by less than 1.
    constexpr float kLeftmost = -20 + 9.6f;
    MainCameraObject()->SetX(kLeftmost);
    Pull(5, 0.5f);
    EXPECT_LT(CameraAt().x, kLeftmost - 0.1f);
    EXPECT_GT(CameraAt().x, kLeftmost - 1);
    Up();
    Wait(0.25f);
    EXPECT_NEAR(CameraAt().x, kLeftmost, 1e-3f);
}

TEST_F(RoomCamera, TakesItsHeightFromThePathWhichTheTrayLowers) {
    const Ref<Object> path = MoveCam::Instance()->camPath_Tf = Object::Create("CamPath");
    for (const Vec2 point : {Vec2(-10, 1), {0, 0}, {10, 2}}) Object::Create("Point", path)->SetXY(point);
    MainCameraObject()->SetX(5);
    MyGlobal::Instance()->MoveY(true, 0.5f);
    Wait(0.6f);
    // At x 5 the path is halfway between (0, 0) and (10, 2), so its height is 1, and the lowered
    // tray takes off 1.3, which gives -0.3.
    EXPECT_NEAR(CameraAt().y, 1 - 1.3f, 1e-4f);
}

TEST_F(RoomCamera, StillScrollsUnderTheMaskWhoseDeadTwinIsPassedOver) {
    const Ref<GameUI> panels = GameUI::Instance();
    panels->ShowUI(UIPanelEnum::UI_MaskPanel);
    Find("uiMaskPanel")->SetActive(false);
    Wait(31);
    panels->ShowUI(UIPanelEnum::UI_MaskPanel);
    Pull(-3, 0.5f);
    EXPECT_NEAR(CameraAt().x, 3, 0.01f);
    panels->HideUI(UIPanelEnum::UI_MaskPanel);
    EXPECT_FALSE(IsShown("uiMaskPanel"));
}

TEST_F(RoomCamera, MakesRoomForABanner) {
    MyEvent::Instance()->BannerHeightInPixel(135);
    // 135 pixels out of 1080 are an eighth of the height, which leaves 0.875.
    EXPECT_EQ(Camera::Main()->viewport, Rect({0, 0}, {1, 0.875f}));
}

TEST_F(RoomCamera, PansOverTheMapWhichHasNoBoundsToGlideBetween) {
    Enter("SelectRoom");
    MoveCam::Instance()->ForceTouchUp(true);
    Pull(-2, 0.5f);
    EXPECT_NEAR(CameraAt().x, -1.29f + 2, 0.01f);
    Up();
    Wait(3.5f);
    EXPECT_EQ(Room(), "SelectRoom");
}

}  // namespace
