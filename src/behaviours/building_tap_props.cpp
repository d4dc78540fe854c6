/*
 * Drives small props by taps, plus one looping room sound. The tap props extend MyCollButton, run
 * its Start before their own and add their handler to OnMouseClick; St_3DSound works from enabling
 * and disabling instead. The ghost and the wind-up toy clear canClick until their motion has
 * ended, while the lever and the horse leave it alone and can change over midway. The toy and the
 * lever take the pose they have in Start as their resting one.
 */
#include "behaviours/building_tap_props.h"

#include <cmath>

#include "core/coroutine_helper.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/rotations.h"
#include "engine/tween/scales.h"
#include "interaction/vessel.h"

REGISTER(St_WhiteGhost);
REGISTER(St_SwitchMulMove);
REGISTER(St_SwitchRotate);
REGISTER(St_ClickPlaySound);
REGISTER(St_3DSound);
REGISTER(St_BlackHorse);

namespace {

constexpr float kVanishSeconds = 0.3f, kReturnSeconds = 0.5f;
constexpr float kSaddleZ = -0.1f, kGaitChangeSeconds = 0.35f;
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
    // Taps stay off until the ghost has grown back. With a delayTime of 3 to 5 and half a second
    // of growing, that is 3.5 to 5.5 seconds after the tap.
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
    // Two passes of 0.3 seconds, to maxLY and back, last as long as the 0.6 second slide, so the
    // toy lands as it arrives and only then takes another tap. The two tweens move separate axes
    // and so can run together.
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
    // The slot holds one turn at a time, so a tap in mid-tilt sends the lever back from the angle
    // it has reached.
    turn_.Replace(RotateLocal(object, isOn ? endRotateZ : startRotateZ, kTiltSeconds));
    // The shelf flips from its own state, not from isOn. If it was opened by its own button, the
    // next pull shuts it, whichever way the lever tilts. A shelf with canUse off stays as it is.
    if (openCloseShelf) openCloseShelf->ChangeState(!openCloseShelf->isOpened);
}

void St_ClickPlaySound::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(soundTypes, loopFlag);
}

void St_ClickPlaySound::Check(Problems& problems) const {
    problems.Require(!soundTypes.empty(), "needs at least one of `soundTypes`");
}

void St_ClickPlaySound::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &St_ClickPlaySound::PlayNext);
}

void St_ClickPlaySound::PlayNext() {
    // This has to come before the new draw, while lastIndex still names the sound played last.
    if (player.IsPlaying(soundTypes[lastIndex])) player.Stop();
    // The upper bound is left out, so three sounds give 0, 1 or 2. The same sound can come up
    // twice running.
    lastIndex = Random::Int(0, int(soundTypes.size()));
    player = PlaySound(soundTypes[lastIndex], loopFlag);
}

void St_3DSound::OnEnable() {
    player = PlaySoundAt(soundType, object->XY(), true);
}

void St_3DSound::OnDisable() {
    // A handle that has ended stands for nothing, so a player that went on to another sound is left alone.
    player.Stop();
}

void St_BlackHorse::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(horseSitVessel, fitBoneName, isWalk);
}

void St_BlackHorse::Check(Problems& problems) const {
    REQUIRE_FIELDS(horseSitVessel, fitBoneName);
    const Ref<Rig> rig = GetInChildren<Rig>(Hidden::Include);
    problems.Require(bool(rig), "needs a rig on or below it");
    if (rig) rig->RequireClips(problems, {"zoulu", "hd"});
}

void St_BlackHorse::Start() {
    MyCollButton::Start();
    rig_ = GetInChildren<Rig>();
    OnMouseClick.Add(this, &St_BlackHorse::Toggle);
    // As a child of the rig, the seat counts kSaddleZ from the rig's own depth.
    horseSitVessel->object->SetParent(rig_->object);
    horseSitVessel->object->SetLocalZ(kSaddleZ);
    horseSitVessel->onChildAdded.Add(this, [this](Ref<Goods>) { StartFollowing(); });
    horseSitVessel->onChildRemoved.Add(this, [this](Ref<Goods>) { StopRoutine("seat"); });
}

void St_BlackHorse::OnEnable() {
    // Covers a rider who is already seated when the horse is enabled, since onChildAdded marks
    // only arrivals.
    if (horseSitVessel && horseSitVessel->itemCount > 0) StartFollowing();
}

void St_BlackHorse::StartFollowing() {
    // Ends a run already under way, so that enabling and a new arrival cannot leave two routines
    // moving the seat.
    StopRoutine("seat");
    Run(FollowSeat(), "seat");
}

Routine St_BlackHorse::FollowSeat() {
    for (;;) {
        const Vec2 bone = rig_->BonePosition(fitBoneName);
        // The bone gives x and y. The depth comes from the rig instead, 0.1 in front of it in its
        // own space.
        horseSitVessel->object->SetPosition({bone, rig_->object->ToWorld({0, 0, kSaddleZ}).z});
        // The rider turns about with the horse.
        const Vec3 scale = horseSitVessel->object->LocalScale();
        const float facing = rig_->IsBoneMirrored(fitBoneName) ? -1 : 1;
        // The absolute value keeps the sign from piling up over frames. A width of 0.8 under a
        // mirrored bone becomes -0.8 and stays so; multiplying the signed width would flip the
        // rider back on the next frame.
        horseSitVessel->object->SetLocalScale({facing * std::abs(scale.x), scale.y, scale.z});
        co_await Frames(1);
    }
}

void St_BlackHorse::Toggle() {
    isWalk = !isWalk;
    // Blended, so a horse stopped mid-stride eases back to its stand instead of jumping there.
    rig_->Play(isWalk ? "zoulu" : "hd").FadeIn(kGaitChangeSeconds);
}
