/*
 * Makes a broom that can be hung up, held or laid down while empty, and that hovers while ridden.
 * A drop goes through HitVessel to DropDown at the end of the frame, which picks the landing from
 * the parent vessel and from whether the seat is taken. The seat calls FlyAnim when a rider lands
 * on it or leaves, and moves the broom's picture over to the rider and back. Riding and being held
 * shut each other out: a rider makes the broom refuse hands and hooks, and a hand or hook closes
 * the seat.
 */
#include "quest/home/brooms.h"

#include <algorithm>
#include <array>

#include "core/rooms/my_global.h"
#include "engine/base/lists.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/local_axis_moves.h"
#include "interaction/hit_sth.h"
#include "interaction/vessels/conveyors.h"

REGISTER(Ho_FlyBroom);
REGISTER(FlyBroomVessel);
REGISTER(HangBroomVessel);

namespace {

/// The rider's far arm and leg and their clothes, which go behind the broom while it rides: the stick passes between
/// its legs.
constexpr std::array<std::string_view, 4> kFarLimbs = {"RArm/arm_r", "RLeg/leg_r", "RArm/CRArm", "RLeg/CRLeg"};
// Matched by position with kFarLimbs: the bare arm and leg go to -9, their clothes to -8 just in
// front of them, and the broom at -7 covers both.
constexpr std::array<int, 4> kRidingLimbOrders = {-9, -9, -8, -8};
/// In front of the far limbs, behind the body and the near leg.
constexpr int kRidingBroomOrder = -7;

}  // namespace

void Ho_FlyBroom::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(hangTitle);
}

void Ho_FlyBroom::Reset() {
    Toys::Reset();
    AddOnce(hitTitles, hangTitle);
    // A broom may carry a rider, who must never go into a bin or a fire with it.
    canInTrash = false;
}

void Ho_FlyBroom::Start() {
    Toys::Start();
    // SetCanInChara empties hitCharaTitles and later refills it from this copy.
    startHitCharaTitles = hitCharaTitles;
    onInVessel.Add(this, [this](Ref<Vessel> vessel) {
        if (!HoldsOrHangs(vessel)) return;
        SetCharaCanIn(false);
        SetCanInChara(false);
    });
    onOutVessel.Add(this, [this](Ref<Vessel> vessel) {
        if (!HoldsOrHangs(vessel)) return;
        SetCharaCanIn(true);
        SetCanInChara(true);
    });
}

bool Ho_FlyBroom::HoldsOrHangs(Ref<Vessel> vessel) const {
    return vessel->Mytitle == hangTitle || vessel->GetInParent<IChara>();
}

Ref<FlyBroomVessel> Ho_FlyBroom::BroomsVessel() {
    if (!broomsVessel_) broomsVessel_ = GetInChildren<FlyBroomVessel>(Hidden::Include);
    return broomsVessel_;
}

bool Ho_FlyBroom::HasRider() {
    const Ref<FlyBroomVessel> seat = BroomsVessel();
    return seat && seat->itemCount > 0;
}

void Ho_FlyBroom::MouseDown() {
    // A broom with a rider stays where the finger caught it, and does not tilt; an empty one sits on the finger.
    const bool ridden = HasRider();
    offset = ridden ? object->Position() - startTouchPos_W : Vec3();
    Toys::MouseDown();
    if (!ridden) return;
    // The hover is ended here without FlyAnim(false), whose landing move would pull against the
    // finger. DropDown starts the flight again after the drop.
    KillTurn();
    liftOff_.Stop();
    isFlying = false;
}

void Ho_FlyBroom::MouseUp() {
    Toys::MouseUp();
    KillTurn();
}

void Ho_FlyBroom::HitVessel(Vec2 rayOrigin) {
    dropPoint_ = MyGlobal::Instance()->Fit_InScene(this, {rayOrigin, 0});
    Goods::HitVessel(rayOrigin);
    dropDown_.Stop();
    // By the end of the frame parentVessel and floorY_ tell where the drop went. Stopping the
    // earlier wait keeps two hits in one frame from fixing up the drop twice.
    dropDown_ = After(EndOfFrame(), [this] { DropDown(); });
}

void Ho_FlyBroom::DropInGroundLine(Vec2 rayOrigin) {
    Toys::DropInGroundLine(rayOrigin);
    // The floor sets a dropped item's depth to the floor's height.
    floorY_ = object->Position().z;
}

Vec2 Ho_FlyBroom::LandingEnd() {
    if (parentVessel) return HitSth::LandingPoint(this, {dropPoint_, 0}, parentVessel).xy();
    return Parent()->ToLocal(Vec2{dropPoint_.x, floorY_});
}

void Ho_FlyBroom::DropDown() {
    const Ref<Vessel> home = parentVessel;
    // A conveyor carries the broom on its own way.
    if (home && home->Get<EndToTargetVessel>()) return;
    const bool ridden = HasRider();
    const Vec2 end = LandingEnd();
    const auto landed = [this, home] {
        if (home) home->onChildAddedFin(this);
    };
    if (IsSettling()) {
        // With a rider, a landing height of 1 becomes 0.5; from a height of 3 that is a fall of
        // 2.5, done in half the time that FallSeconds gives, but in no less than 0.2 seconds. A
        // broom already below its goal counts as falling 0.
        const float toY = end.y - (ridden ? kRiderDip : 0);
        const float height = std::max(0.f, object->LocalPosition().y - toY);
        const float seconds = std::max(HitSth::FallSeconds(height) / 2, kQuickestFall);
        MoveAlong(Axis::y, MoveLocalY(this, toY, seconds).Ease(OutQuad)).OnComplete(this, landed);
    }
    // A vessel with a set ease other than the bounce draws its item in, so the broom slides there
    // on both axes at once.
    const bool gliding = home && home->putInEase != OutBounce && home->putInEase != Easing::Unset;
    const Vec2 aside = end - Vec2{kLieAside, 0};
    if (ridden) {
        KillTurn();
        if (gliding) MoveLocalTo(aside, kLieSeconds).OnComplete(this, landed);
        return FlyAnim(true);
    }
    // In a hand or on a hook the broom is not laid on its side.
    if (home && HoldsOrHangs(home)) return;
    KillTurn();
    TurnLocalTo(kLieAngle, kLieSeconds);
    if (gliding) {
        MoveLocalTo(aside, kLieSeconds).OnComplete(this, landed);
    } else if (IsSettling()) {
        // The fall runs on the y axis alone, so this sideways move can go on beside it.
        MoveAlong(Axis::x, MoveLocalX(this, aside.x, kLieSeconds));
    }
}

void Ho_FlyBroom::SetCanInChara(bool canIn) {
    hitCharaTitles.clear();
    if (canIn) {
        hitCharaTitles = startHitCharaTitles;
        AddOnce(hitTitles, hangTitle);
    } else {
        std::erase(hitTitles, hangTitle);
    }
}

void Ho_FlyBroom::SetCharaCanIn(bool canUse) {
    if (const Ref<FlyBroomVessel> seat = BroomsVessel()) seat->SetVesselCanUse(canUse);
}

void Ho_FlyBroom::FlyAnim(bool isFly) {
    // Also drops a take-off that still waits for the broom to settle, as when the rider gets off
    // during the fall.
    liftOff_.Stop();
    if (isFly) {
        // A broom that still falls or hops takes off once it has come down.
        if (IsSettling()) {
            liftOff_ = After(Until([this] { return !IsSettling(); }), [this] { LiftOff(); });
        } else {
            LiftOff();
        }
        return;
    }
    if (!isFlying) return;
    MoveAlong(Axis::y, MoveLocalY(this, groundLY, kLandSeconds));
    groundLY = 0;
    isFlying = false;
}

void Ho_FlyBroom::LiftOff() {
    // The rider may have got off while it was still coming down: an empty broom stays where it is.
    if (!HasRider()) return;
    isFlying = true;
    groundLY = object->LocalPosition().y;
    // From a height of 1 it climbs to 5, then swings between 5 and 3.5. From 3 it would reach 7,
    // so it stops at 6 and swings down to 4.5.
    const float top = std::min(groundLY + kRise, kHighest);
    MoveAlong(Axis::y, MoveLocalY(this, top, kRiseSeconds).Ease(InOutSine)).OnComplete(this, [this, top] {
        MoveAlong(Axis::y,
                  MoveLocalY(this, top - kHoverDip, kHoverSeconds).Ease(InOutSine).Loops(kForever, LoopType::Yoyo));
    });
}

void FlyBroomVessel::Reset() {
    Chair::Reset();
    Mytitle = _MyTitleEnum::justCharacter;
}

void FlyBroomVessel::Check(Problems& problems) const {
    Chair::Check(problems);
    problems.RequireChildren({"broom"});
    problems.Require(bool(GetInParent<Ho_FlyBroom>()), "a broom's seat belongs below its broom");
}

void FlyBroomVessel::Start() {
    Chair::Start();
    broomsTf = Child("broom");
    flyBrooms = GetInParent<Ho_FlyBroom>();
    // Noted before a rider can take the picture away: Dismount restores the pose from here, and
    // ChangeCharaOrder the draw order.
    pictureOrder_ = broomsTf->Get<SpriteRenderer>()->order;
    pictureHome_ = {broomsTf->LocalPosition(), broomsTf->LocalAngle(), broomsTf->LocalScale()};
    // Hands and hooks are refused as soon as the rider is added, while Mount waits until it has
    // landed on the seat.
    onChildAdded.Add(this, [this](Ref<Goods>) { flyBrooms->SetCanInChara(false); });
    onChildAddedFin.Add(this, &FlyBroomVessel::Mount);
    onChildRemoved.Add(this, [this](Ref<Goods> rider) {
        flyBrooms->SetCanInChara(true);
        Dismount(rider);
    });
}

void FlyBroomVessel::BackBan(Ref<Goods> chara) {
    Dismount(chara);
}

void FlyBroomVessel::BackScene(Ref<Goods> chara) {
    Mount(chara);
}

void FlyBroomVessel::Mount(Ref<Goods> rider) {
    flyBrooms->FlyAnim(true);
    broomsTf->SetParent(rider->object);
    broomsTf->SetSiblingIndex(0);
    ChangeCharaOrder(rider->object, true);
}

void FlyBroomVessel::Dismount(Ref<Goods> rider) {
    flyBrooms->FlyAnim(false);
    broomsTf->SetParent(object, Keep::LocalPose);
    broomsTf->SetLocalPosition(pictureHome_.position);
    broomsTf->SetLocalAngle(pictureHome_.angle);
    broomsTf->SetLocalScale(pictureHome_.scale);
    ChangeCharaOrder(rider->object, false);
}

void FlyBroomVessel::ChangeCharaOrder(Ref<Object> charaTf, bool isChange) {
    if (isChange) limbOrders_.clear();
    for (size_t i = 0; i < kFarLimbs.size(); ++i) {
        const Ref<Object> limb = charaTf->Find(kFarLimbs[i]);
        const Ref<SpriteRenderer> picture = limb ? limb->Get<SpriteRenderer>() : nullptr;
        if (!picture) continue;
        if (isChange) {
            // The first limb found sizes the list for all four and fills it with its own order;
            // for later limbs the resize does nothing. An arm with order 3 gives 3, 3, 3, 3, and
            // each limb found then writes its own slot.
            limbOrders_.resize(kFarLimbs.size(), picture->order);
            limbOrders_[i] = std::exchange(picture->order, kRidingLimbOrders[i]);
        } else if (i < limbOrders_.size()) {
            // An empty list means that no orders are being kept, so a second dismount leaves the
            // limbs as they are.
            picture->order = limbOrders_[i];
        }
    }
    if (!isChange) limbOrders_.clear();
    broomsTf->Get<SpriteRenderer>()->order = isChange ? kRidingBroomOrder : pictureOrder_;
}

void HangBroomVessel::Start() {
    Vessel_PRS::Start();
    onChildAdded.Add(this, [](Ref<Goods> item) {
        if (const Ref<Ho_FlyBroom> broom = item->Get<Ho_FlyBroom>()) broom->SetCharaCanIn(false);
    });
    // The listener above hears of brooms hung from now on; one that already hangs here gets its
    // seat closed directly.
    if (itemCount == 0) return;
    if (const Ref<Ho_FlyBroom> broom = GetInChildren<Ho_FlyBroom>()) broom->SetCharaCanIn(false);
}
