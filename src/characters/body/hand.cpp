/*
 * Lets an arm reach for an item, take it, hold it level at the palm and put it down again.
 * PutInVessel picks the nearer of the two hands, whose three-argument InVessel stores the item,
 * fixes the arm's angle and hands over to Grip if the item has a grip point. The held item hangs
 * under HandStuffParent, whose angle and scale belong to the hand and not to the item. The
 * listeners added in Start keep isHold and reaching_ in step with the contents, and StopReaching
 * relies on both.
 */
#include "characters/body/hand.h"

#include "characters/character.h"
#include "core/my_const.h"
#include "engine/tween/rotations.h"
#include "engine/tween/shaped_scales.h"
#include "engine/tween/tween_slot.h"
#include "interaction/ground_line.h"
#include "interaction/hit_sth.h"

REGISTER(CharaHandVessel);

namespace {

constexpr float kTakeSeconds = 0.2f;
constexpr float kRegrowSeconds = 0.3f;
constexpr float kGivenScale = 0.7f, kAuthoredScale = 0.8f;
/// An item that is both wider and higher than this shrinks in the hand.
constexpr float kLargestUnshrunk = 1;
constexpr Vec3 kInFront{0, 0, -0.01f};
constexpr Vec3 kUngrippedPlace{0, -0.34f, -0.01f};
constexpr int kHeldOrder = 50;
constexpr float kPutDownAside = 1;
constexpr float kAtRest = 0.01f;

}  // namespace

void CharaHandVessel::Describe(Fields& fields) {
    BodyPart::Describe(fields);
    FIELDS(canHold, isHang);
    OPERATION(SetEmpty);
}

void CharaHandVessel::Check(Problems& problems) const {
    BodyPart::Check(problems);
    problems.RequireDescendants({"HitArmPoint"});
}

void CharaHandVessel::Start() {
    BodyPart::Start();
    // The listeners must be in place before the authored item is taken below, or isHold would stay
    // false for it.
    onChildAdded.Add(this, [this] { isHold = true; });
    onChildRemoved.Add(this, [this](Ref<Goods> goods) {
        // The grip's scaling is ended before the reset, since a tween still running would go on
        // changing the holder after it.
        handStuffParent_ScaleTween.Kill();
        HandStuffParent()->SetLocalScale(1);
        KeepOutOfFullSeat(goods, object);
        isHold = false;
        // The arm is still up when the item leaves. Marking it as reaching lets the next
        // StopReaching lower it.
        reaching_ = true;
    });
    if (const Ref<Goods> authored = GetInChildren<Goods>()) InVessel(authored, kAuthoredScale, true);
}

Ref<Object> CharaHandVessel::HandStuffParent() {
    if (_handStuffParent) return _handStuffParent;
    _handStuffParent = Find("HandStuffParent");
    if (!_handStuffParent) _handStuffParent = Object::Create("HandStuffParent", object);
    // This is set up only once, when the holder is first asked for, so a later change of canHold
    // or of the hit point does not move it.
    _handStuffParent->SetLocalPosition(HitPointTf()->LocalPosition() + kInFront);
    // Undoes the lift of the arm, so that a held item is level.
    _handStuffParent->SetLocalAngle(canHold ? -Outwards() * MyConst::handHoldRotate : 0);
    return _handStuffParent;
}

TweenSlot& CharaHandVessel::ArmTween() {
    // All turns of one arm go through one slot, so a new turn replaces the old one instead of
    // pulling against it. A figure without an ordinary character uses the slot of the hand itself.
    return Chara() ? Chara()->ArmTween(this) : armTween_;
}

void CharaHandVessel::TurnArm(float angle, float seconds) {
    ArmTween().Replace(RotateLocal(this, angle, seconds));
}

void CharaHandVessel::Raise() {
    if (canHold && object->LocalAngle() <= kAtRest) TurnArm(Outwards() * MyConst::handHoldRotate, kTakeSeconds);
}

bool CharaHandVessel::ReachOut() {
    if (!Chara() || !canHold) return false;
    // Calls may repeat while an item is dragged about; only the one that switches reaching_ on
    // starts the arm moving.
    if (!std::exchange(reaching_, true)) Raise();
    return true;
}

void CharaHandVessel::StopReaching() {
    // The exchange comes last, so an arm that is holding or hanging keeps its reaching_ mark for a
    // later call.
    if (Chara() && IsLoose() && std::exchange(reaching_, false)) TurnArm(0, kTakeSeconds);
}

void CharaHandVessel::PutInVessel(Ref<Goods> inGoods) {
    const Ref<Object> otherArm = Parent()->Child(IsLeft() ? "RArm" : "LArm");
    const Ref<CharaHandVessel> other = otherArm ? otherArm->Get<CharaHandVessel>() : nullptr;
    const Vec2 item = inGoods->object->XY();
    // Distances are measured to the arms' own origins, and on a tie the other hand gets the item.
    const bool passesOn = other && other->CanTake() && Distance(item, otherArm->XY()) <= Distance(item, object->XY());

    const Ref<CharaHandVessel> taker = passesOn ? other : Ref(this);
    // This arm may have been reaching for the item that now goes to the other one.
    if (passesOn) StopReaching();
    taker->Raise();
    taker->InVessel(inGoods, kGivenScale, false);
}

Ref<Goods> CharaHandVessel::PutInSth(Ref<Goods> inGoods) {
    const Ref<Object> holder = HandStuffParent();
    // The previous item may have left the holder shrunk or mirrored, which the new item would
    // inherit.
    holder->SetLocalScale(1);
    const Ref<Goods> pushedOut = BodyPart::PutInSth(inGoods);
    // The base class stores the item first; only then is it moved under the holder, where the grip
    // is worked out.
    inGoods->object->SetParent(holder);
    return pushedOut;
}

void CharaHandVessel::InVessel(Ref<Goods> inGoods, float inHandScale, bool isInit) {
    const Ref<Character> character = Chara();
    if (!isInit && character && !character->IsAbsorbed()) character->Smile();
    if (const Ref<Goods> pushedOut = PutInSth(inGoods)) PutDown(pushedOut, howDoWenSetFull);

    // Turns and moves left over from the drag would compete with the ones started below.
    inGoods->KillTurn();
    inGoods->KillMoves();
    if (character || (isInit && canHold)) {
        ArmTween().Kill();
        // The arm jumps to its holding angle, ending any turn that Raise has begun. The holder's
        // opposite angle then adds up with it to zero, which keeps the item level.
        object->SetLocalAngle(Outwards() * MyConst::handHoldRotate);
    }
    inGoods->SetThisSortingOrder(kHeldOrder);

    const float seconds = isInit ? 0 : kTakeSeconds;
    if (const Ref<Object> gripPoint = inGoods->Child("HandPoint")) return Grip(inGoods, gripPoint, seconds);
    inGoods->MoveLocalTo(kUngrippedPlace, seconds);
    const Vec2 size = inGoods->Bounds().Size();
    // Both sides must exceed the limit: an item of 2 by 0.5 keeps its size, while one of 2 by 1.5
    // shrinks.
    if (size.x > kLargestUnshrunk && size.y > kLargestUnshrunk)
        inGoods->ScaleTo({inHandScale, inHandScale, 1}, seconds);
    inGoods->TurnLocalTo(0, seconds);
}

/// The grip point's angle and scale say how the item lies in a left hand; a right hand mirrors it.
void CharaHandVessel::Grip(Ref<Goods> goods, Ref<Object> gripPoint, float seconds) {
    goods->object->SetLocalAngle(gripPoint->LocalAngle());
    // An item that has been set up is measured by its start scale, because its present scale may
    // be halfway through a tween.
    const Vec2 ownScale = goods->isInit ? goods->startScale.xy() : goods->object->LocalScale().xy();
    // The item is shifted so that its grip point falls on the holder's origin. A grip point at
    // (0.5, 0) on an item of scale 2, with a half turn, becomes (1, 0), then (-1, 0), so the item
    // moves to (1, 0).
    const Vec2 grip = (gripPoint->LocalPosition().xy() * ownScale).Rotated(gripPoint->LocalAngle());
    goods->MoveLocalTo(Vec3(-grip, 0), seconds);

    // A grip scale of (0.8, 0.8) gives (0.8, 0.8) in the left hand and (-0.8, 0.8) in the right.
    const Vec3 scale(-Outwards() * gripPoint->LocalScale().x, gripPoint->LocalScale().y, 1);
    // The mirroring is applied at once, so that the tween starts with the sign it ends with and
    // does not squeeze the item through zero width.
    HandStuffParent()->SetLocalScale({scale.x < 0 ? -1.f : 1.f, 1, 1});
    handStuffParent_ScaleTween.Replace(Scale(HandStuffParent(), scale, seconds));
}

void CharaHandVessel::PutDown(Ref<Goods> goods, SetFull how) const {
    const Vec3 feet = GetInParent<ITf>()->This_Tran()->Position();
    // The place is one unit outwards from the item, at the height of the figure's feet.
    const Vec3 place(goods->object->XY().x + Outwards() * kPutDownAside, feet.y, feet.z);
    goods->ScaleTo(goods->startScale, kRegrowSeconds);
    if (how == SetFull::useGroundLine) MyGroundLine::DropDown(goods, place);
    if (how == SetFull::toOtherBox) HitSth::LastTfReInVessel(goods, place.xy());
}

void CharaHandVessel::SetEmpty() {
    const Ref<Goods> held = GetLastGoods();
    if (!held) return;
    // Removal comes first: its listener clears isHold and sets reaching_, without which
    // StopReaching would leave the arm up.
    GetOutVessel(held);
    PutDown(held, SetFull::toOtherBox);
    StopReaching();
}

void CharaHandVessel::SetVesselCanUse(bool canUse) {
    BodyPart::SetVesselCanUse(canUse);
    for (const Ref<Goods>& held : HandStuffParent()->GetAllInChildren<Goods>()) held->SetCanDrag(canUse);
}
