/*
 * Adds the shop props' own reactions to the shared toy, vessel and performer classes. Handlers
 * registered in Start answer events such as a touch or being put into or taken out of a vessel,
 * while overridden methods change how an item is accepted, placed or let go. Positions and line
 * angles change through short tweens, and an older tween is dropped where it would pull against
 * the new one. An absent rope, rig or sorting group just means that the reaction is skipped.
 */
#include "quest/magic_shop/shop_small_props.h"

#include "characters/body/hand.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sorting_group.h"
#include "engine/rig/rig.h"
#include "engine/tween/moves.h"
#include "engine/tween/rotations.h"
#include "quest/home/brooms.h"

REGISTER(MS_HangStuff);
REGISTER(MS_MushroomCage);
REGISTER(MS_BlackBall);
REGISTER(MS_FlyAnimal);
REGISTER(MS_DBRandomStartTime);
REGISTER(ModelHeadVessel);
REGISTER(UL_FishingPole);

namespace {

constexpr float kHangSeconds = 0.2f;
constexpr std::string_view kCageName = "ms_cage", kBallSound = "blackBall";
constexpr float kFloatSeconds = 0.2f;
constexpr float kLineSeconds = 1;

void NoRider(Ref<Goods> item) {
    if (const Ref<Ho_FlyBroom> broom = item->Get<Ho_FlyBroom>()) broom->SetCharaCanIn(false);
}

bool IsHand(const Ref<Vessel>& target) {
    return target && target.As<CharaHandVessel>();
}

}  // namespace

void MS_HangStuff::Start() {
    onChildAdded.Add(this, &NoRider);
    // The handler above covers brooms hung later; this lookup covers one that is already a child
    // of the rack.
    if (const Ref<Ho_FlyBroom> broom = object->GetInChildren<Ho_FlyBroom>()) broom->SetCharaCanIn(false);
}

void MS_HangStuff::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    const Ref<Object> item = inGoods->object;
    const Ref<Object> point = item->Child("Point");
    if (!point) return;
    inGoods->KillTurn();
    // Cancels the point's own tilt: a point at 30 degrees turns the item to -30, which leaves the
    // point straight on the rack. This has to happen before hangPoint is measured, because the
    // turn moves the point.
    item->SetLocalAngle(-point->LocalAngle());
    // Where the point will be once the item is back to its own size from whatever size it has been let go at.
    const float rest = inGoods->startScale.x != 0 ? inGoods->startScale.x : 1;
    // An item let go at scale 1.2 with a rest scale of 1 gives 1 / 1.2, about 0.83. A point 2
    // units up is then measured at 2 * 0.83 * 1.2, about 2 units, its distance at rest. A zero
    // scale falls back to 1 and avoids the division.
    const float settle = item->LocalScale().x != 0 ? rest / item->LocalScale().x : 1;
    const Vec3 hangPoint = object->ToLocal(item->ToWorld(point->LocalPosition() * settle));
    // Shifting by minus the point's place in the rack brings the point onto the rack's origin. The
    // shift has no z, so the item keeps its depth.
    inGoods->MoveLocalTo(item->LocalPosition() - Vec3{hangPoint.xy(), 0}, kHangSeconds);
}

void MS_MushroomCage::Describe(Fields& fields) {
    PlayAnimRandomReturn_Click::Describe(fields);
    FIELDS(handObj);
}

void MS_MushroomCage::Check(Problems& problems) const {
    PlayAnimRandomReturn_Click::Check(problems);
    problems.RequireComponent<Toys>();
}

void MS_MushroomCage::Start() {
    PlayAnimRandomReturn_Click::Start();
    const Ref<Toys> toy = Get<Toys>();
    if (!toy) return;
    // The cage is known by its object's name, so renaming that object would leave the sorting
    // group on inside it.
    const auto inCage = [](const Ref<Vessel>& target) { return target && target->object->Name() == kCageName; };
    toy->onInVessel.Add(this, [this, inCage](Ref<Vessel> target) {
        if (const Ref<SortingGroup> group = Get<SortingGroup>(); group && inCage(target)) group->SetEnabled(false);
    });
    toy->onOutVessel.Add(this, [this, inCage](Ref<Vessel> target) {
        if (const Ref<SortingGroup> group = Get<SortingGroup>(); group && inCage(target)) group->SetEnabled(true);
    });
}

void MS_MushroomCage::PlayDBAmin() {
    PlayAnimRandomReturn_Click::PlayDBAmin();
    SetActive(handObj, false);
}

void MS_MushroomCage::ResetDBAnim() {
    PlayAnimRandomReturn_Click::ResetDBAnim();
    SetActive(handObj, true);
}

void MS_BlackBall::Start() {
    Toys::Start();
    MyOnTouchDown.Add(this, [] {
        // The sound is found by a built name such as blackBall2; a name that matches no sound
        // gives nothing, and the touch stays silent.
        const auto sound = ParseEnum<SoundType>(std::string(kBallSound) + std::to_string(Random::Int(1, 3)));
        if (sound) PlaySound(*sound);
    });
}

void MS_FlyAnimal::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(floatZ, maxY);
}

void MS_FlyAnimal::HitVessel(Vec2 rayOrigin) {
    const Vec2 point = MyGlobal::Instance()->Fit_InScene(this, {rayOrigin, 0});
    object->SetLocalZ(floatZ);
    // The old move must end before the new one starts, or both would set the position. With the
    // default maxY, an animal let go at y 5 floats to 4.1.
    KillMoves();
    MoveTo(Vec2{point.x, std::min(point.y, maxY)}, kFloatSeconds);
}

void MS_DBRandomStartTime::Start() {
    const Ref<Rig> rig = Get<Rig>();
    if (!rig) return;
    const std::string clip = rig->Current();
    if (!clip.empty()) rig->Play(clip).From(Random::Real(0, 1));
}

bool ModelHeadVessel::CanInVessel(Ref<Goods> inGoods) {
    // The head title alone is not enough: the ordinary vessel rules must agree as well.
    return Contains(inGoods->hitCharaTitles, _MyTitleEnum::characters_Tou) && Vessel::CanInVessel(inGoods);
}

void UL_FishingPole::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(ropeStartEulerZ);
}

void UL_FishingPole::Start() {
    Toys::Start();
    rope_ = object->Find("rope");
    if (!rope_) return;
    // Zero means not set: the rope's own angle then becomes the hanging angle, read here before a
    // turn can change it.
    if (ropeStartEulerZ == 0) ropeStartEulerZ = rope_->LocalAngle();
    onInVessel.Add(this, [this](Ref<Vessel> target) {
        if (IsHand(target)) TurnLine(ropeStartEulerZ);
    });
    onOutVessel.Add(this, [this](Ref<Vessel> target) {
        if (IsHand(target)) TurnLine(0);
    });
}

void UL_FishingPole::MouseDown() {
    Toys::MouseDown();
    if (rope_ && rope_->LocalAngle() != 0) TurnLine(0);
}

void UL_FishingPole::TurnLine(float angle) {
    if (!rope_) return;
    // Replacing the running tween lets a quick change of hands turn the line from wherever it is.
    // OutBack swings it slightly past the angle before it settles.
    ropeTween_.Replace(RotateLocal(rope_, angle, kLineSeconds).Ease(OutBack));
}
