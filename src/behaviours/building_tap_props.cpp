#include "behaviours/building_tap_props.h"

#include "core/coroutine_helper.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/rotations.h"
#include "engine/tween/scales.h"

REGISTER(St_WhiteGhost);
REGISTER(St_SwitchMulMove);
REGISTER(St_SwitchRotate);

namespace {

constexpr float kVanishSeconds = 0.3f, kReturnSeconds = 0.5f;
constexpr float kChugSeconds = 0.6f, kHopSeconds = 0.3f, kTiltSeconds = 0.2f;

}  // namespace

void St_WhiteGhost::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(ghostTf, delayTime, soundType);
}

void St_WhiteGhost::Check(Problems& problems) const {
    REQUIRE_FIELDS(ghostTf);
}

void St_WhiteGhost::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &St_WhiteGhost::Vanish);
}

void St_WhiteGhost::Vanish() {
    Scale(ghostTf, 0, kVanishSeconds);
    canClick = false;
    PlaySound(soundType);
    // The wait runs on even while the floor is out of sight, so the ghost is never left away for good.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        {this,
         [this] { Scale(ghostTf, 1, kReturnSeconds).Ease(OutBack).OnComplete(this, [this] { canClick = true; }); }},
        Random::Real(delayTime.x, delayTime.y)));
}

void St_SwitchMulMove::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(moveTf, endLX, maxLY);
}

void St_SwitchMulMove::Check(Problems& problems) const {
    REQUIRE_FIELDS(moveTf);
}

void St_SwitchMulMove::Start() {
    MyCollButton::Start();
    startLX = moveTf->LocalPosition().x;
    OnMouseClick.Add(this, &St_SwitchMulMove::Chug);
}

void St_SwitchMulMove::Chug() {
    canClick = false;
    isOut = !isOut;
    MoveLocalX(moveTf, isOut ? endLX : startLX, kChugSeconds).Ease(Linear);
    MoveLocalY(moveTf, maxLY, kHopSeconds).Loops(2, Yoyo).OnComplete(this, [this] { canClick = true; });
}

void St_SwitchRotate::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(endRotateZ, openCloseShelf);
}

void St_SwitchRotate::Start() {
    MyCollButton::Start();
    startRotateZ = object->LocalAngle();
    OnMouseClick.Add(this, &St_SwitchRotate::Switch);
}

void St_SwitchRotate::Switch() {
    isOn = !isOn;
    turn_.Replace(RotateLocal(object, isOn ? endRotateZ : startRotateZ, kTiltSeconds));
    if (openCloseShelf) openCloseShelf->ChangeState(!openCloseShelf->isOpened);
}
