/*
 * Tap reactions that set something moving: two door leaves, a shutter, a TweenAnimation, the
 * tapped object itself, or the water of a basin. Start hooks a handler to OnMouseClick once the
 * base class has started. Except for the basin, the handler clears canClick, starts the motion and
 * sets canClick again when the motion completes. The doors' local positions are read once, before
 * the first move, and serve later as the place to return to.
 */
#include "behaviours/tap_motion.h"

#include "core/sound/sounds/props.h"
#include "engine/content/require_fields.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/rotations.h"
#include "engine/tween/scales.h"
#include "engine/tween/shaped_scales.h"
#include "engine/tween/tween_animation.h"

REGISTER(ClickDoorSwitch);
REGISTER(DdmSwitch);
REGISTER(ClickPlayDoTween);
REGISTER(ClickShake);
REGISTER(WaterClick);

namespace {

constexpr float kSlideSeconds = 1;
constexpr float kPressScale = 1.05f;
constexpr float kPressSeconds = 0.1f;
constexpr float kRockDegrees = 5;
constexpr float kRockSeconds = 0.4f;
constexpr float kDrainSeconds = 1;

}  // namespace

void ClickDoorSwitch::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(LeftDoorTargetX, RightDoorTargetX, isOpen);
}

void ClickDoorSwitch::Check(Problems& problems) const {
    problems.RequireChildren({"left", "right"});
}

// The leaves have to be placed shut: these positions count as the shut ones, and the target values
// are offsets from them.
void ClickDoorSwitch::Awake() {
    LeftDoor = Child("left");
    RightDoor = Child("right");
    LeftDoorInitX = LeftDoor->LocalPosition().x;
    RightDoorInitX = RightDoor->LocalPosition().x;
}

void ClickDoorSwitch::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &ClickDoorSwitch::MouseClick);
}

void ClickDoorSwitch::MouseClick() {
    if (!canClick) return;
    canClick = false;
    PlaySound(Sound::autoDoor);
    isOpen = !isOpen;
    // Opening takes one second and shutting none. A left leaf placed at x = -1 slides by -2.5 to
    // -3.5, and is back at -1 on the next tap.
    const float seconds = isOpen ? kSlideSeconds : 0;
    MoveLocalX(LeftDoor, LeftDoorInitX + (isOpen ? LeftDoorTargetX : 0), seconds);
    MoveLocalX(RightDoor, RightDoorInitX + (isOpen ? RightDoorTargetX : 0), seconds).OnComplete(this, [this] {
        canClick = true;
    });
}

void DdmSwitch::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(door, TargetPosY, isOpened);
}

void DdmSwitch::Check(Problems& problems) const {
    REQUIRE_FIELDS(door);
}

void DdmSwitch::Start() {
    MyCollButton::Start();
    initPosY = door->LocalPosition().y;
    OnMouseClick.Add(this, &DdmSwitch::Switch);
}

void DdmSwitch::Switch() {
    canClick = false;
    PlaySound(Sound::tuiLaMenBtn);
    isOpened = !isOpened;
    Sequence(this).Append(Scale(this, kPressScale, kPressSeconds)).Append(Scale(this, 1, kPressSeconds));
    // Here the target is a local y in itself, not an offset as in ClickDoorSwitch. The press lasts
    // 0.2 seconds in all, so it is the slower door that gives canClick back.
    MoveLocalY(door, isOpened ? initPosY : TargetPosY, kSlideSeconds).OnComplete(this, [this] { canClick = true; });
}

void ClickPlayDoTween::Check(Problems& problems) const {
    problems.RequireComponent<TweenAnimation>();
}

void ClickPlayDoTween::Start() {
    MyCollButton::Start();
    const Ref<TweenAnimation> tweenAnimation = Get<TweenAnimation>();
    tweenAnimation->onComplete.Add(this, &ClickPlayDoTween::TweenComplete);
    OnMouseClick.Add(this, [this, tweenAnimation] {
        canClick = false;
        tweenAnimation->Restart();
    });
}

void ClickShake::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &ClickShake::Rock);
}

// The first and last legs cover half the arc in half the time, which keeps the average speed even.
// The whole rock takes 0.2 + 3 * 0.4 + 0.2 = 1.6 seconds, and the sound loops until its end.
void ClickShake::Rock() {
    sourceItem = LoopSound(Sound::quanJiShouTao);
    canClick = false;
    Sequence(this)
        .Append(RotateLocal(this, kRockDegrees, kRockSeconds / 2))
        .Append(RotateLocal(this, -kRockDegrees, kRockSeconds))
        .Append(RotateLocal(this, kRockDegrees, kRockSeconds))
        .Append(RotateLocal(this, -kRockDegrees, kRockSeconds))
        .Append(RotateLocal(this, 0, kRockSeconds / 2))
        .OnComplete(this, [this] {
            canClick = true;
            sourceItem.Stop();
        });
}

void WaterClick::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(Water, initScaleY);
}

void WaterClick::Check(Problems& problems) const {
    REQUIRE_FIELDS(Water);
}

void WaterClick::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &WaterClick::ClearWater);
}

void WaterClick::ClearWater() {
    // The comparison is exact, so a tap while the water is still rising or draining does nothing.
    if (Water->LocalScale().y == initScaleY) ScaleY(Water, 0, kDrainSeconds);
}
