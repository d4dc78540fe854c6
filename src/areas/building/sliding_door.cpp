/*
 * Slides a pair of door leaves by the camera's distance and leads into a room on a tap. Until it
 * is tapped, the door opens and shuts as the view comes and goes. Walking in locks input, slides
 * the leaves open, and after the slide asks for the room and gives input back. Leaf targets are
 * measured from the positions noted on waking.
 */
#include "areas/building/sliding_door.h"

#include "core/app/dont_destory.h"
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/interface/game_ui.h"
#include "core/record/save_read_info.h"
#include "core/room_slots.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/areas.h"
#include "engine/engine.h"
#include "engine/tween/local_axis_moves.h"
#include "interaction/touch_frame.h"

REGISTER(EnterRoom);

namespace {

constexpr float kSlideSeconds = 1;
constexpr float kNear = 7;

}  // namespace

void EnterRoom::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(sceneType, LeftDoorTargetX, RightDoorTargetX, ska);
    OPERATION(GoToRoom);
}

void EnterRoom::Check(Problems& problems) const {
    problems.RequireChildren({"left", "right"});
}

void EnterRoom::Awake() {
    LeftDoor = Child("left");
    RightDoor = Child("right");
    // Noted before anything slides; every later target is an offset from these.
    LeftDoorInitX = LeftDoor->LocalPosition().x;
    RightDoorInitX = RightDoor->LocalPosition().x;
}

void EnterRoom::OnEnable() {
    // Only a door that was tapped needs this: its leaves were left open, and are put back without
    // a slide.
    if (!std::exchange(isOpen, false)) return;
    LeftDoor->SetLocalX(LeftDoorInitX);
    RightDoor->SetLocalX(RightDoorInitX);
}

void EnterRoom::Start() {
    MyCollButton::Start();
    if (sceneType == SceneNameType::GengYiShi && Record().gengyishiOpen) SetActive(ska, false);
    OnMouseClick.Add(this, &EnterRoom::MouseClick);
}

void EnterRoom::Update() {
    if (isOpen) return;
    const float distance = Distance(MainCameraObject()->XY(), object->XY());
    // The open state picks which side of the limit counts, so each crossing starts one slide: at
    // 6.5 a shut door opens, at 7.5 an open one shuts, and at exactly 7 nothing happens.
    if (CanPlay ? distance > kNear : distance < kNear) {
        CanPlay = !CanPlay;
        Slide(CanPlay);
    }
}

void EnterRoom::Slide(bool open) {
    // Targets are absolute, so a slide reversed halfway still ends in the right place: a leaf
    // resting at -1 with an offset of -2.5 goes to -3.5 and back to -1.
    leftT.Replace(MoveLocalX(LeftDoor, LeftDoorInitX + (open ? LeftDoorTargetX : 0), kSlideSeconds));
    rightT.Replace(MoveLocalX(RightDoor, RightDoorInitX + (open ? RightDoorTargetX : 0), kSlideSeconds));
}

void EnterRoom::MouseClick() {
    if (!canClick || isOpen) return;
    canClick = false;
    // Stops Update from sliding the door while the player walks in. Unlike canClick, it stays set
    // until the door is next enabled.
    isOpen = true;
    if (sceneType == SceneNameType::MagicStation) PlaySound(Sound::openYaKeDoor);
    if (sceneType == SceneNameType::WonderRoom) PlaySound(Sound::openWeiXiuDoor);
    WalkIn();
}

void EnterRoom::GoToRoom() {
    // The visit is recorded and saved only after the slide, once the room has been asked for. From
    // then on Start hides the badge of the changing room.
    WalkIn({this, [this] {
                Record().gengyishiOpen = true;
                SaveRecord();
                SetActive(ska, false);
            }});
}

void EnterRoom::WalkIn(CallBack<> then) {
    GameUI::Instance()->ShowUI(UIPanelEnum::UI_MaskPanel);
    TouchFrame::Instance()->allTouchCanUse = false;
    MoveCam::Instance()->ForceTouchUp(false);
    Slide(true);
    // Waits out the full slide, so the leaves are open before the room is asked for. Input is
    // locked until then, and everything locked above is released here.
    After(kSlideSeconds, [this, then = std::move(then)] {
        canClick = true;
        DontDestory::Instance()->LoadSceneFakeAsync(sceneType, true);
        GameUI::Instance()->HideUI(UIPanelEnum::UI_MaskPanel);
        TouchFrame::Instance()->allTouchCanUse = true;
        MoveCam::Instance()->ForceTouchUp(true);
        then();
    });
}
