/*
 * Carries an item through its round of being picked up, dropped, taken in by a vessel or left to
 * the floor, and grown again once used up. `InitAll` records the starting pose, which every
 * respawn restores, and hooks the steps to the touch and vessel events. A release runs from
 * `MouseUp` through `Drop` and `ToHitAllVessel` to `HitVessel`, where `FindTarget` chooses.
 * Scaling, turning and moving each go through tween slots, so a new motion replaces the old one in
 * its slot.
 */
#include "interaction/goods.h"

#include <ranges>

#include "core/game_object_pool.h"
#include "core/my_const.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "engine/graphics/sorting_group.h"
#include "engine/physics/physics.h"
#include "engine/tween/moves.h"
#include "engine/tween/rotations.h"
#include "engine/tween/shaped_scales.h"
#include "engine/tween/tween_slot.h"
#include "interaction/character_roles.h"
#include "interaction/edge_scrolling.h"
#include "interaction/ground_line.h"
#include "interaction/hit_sth.h"
#include "interaction/tap_target.h"
#include "interaction/touch_frame.h"
#include "interaction/vessels/water.h"

REGISTER(Goods, .role = Role::Base);

namespace {

/// Keeps a dragged item clear of the finger that would hide it.
constexpr Vec3 kAboveFinger{0, 0.3f, 0};
constexpr float kSwellSeconds = 0.1f;
constexpr float kStraightenSeconds = 0.2f;
constexpr float kRegrowAfterSeconds = 1;
/// The bin outranks the two kinds of ground, and nothing else.
constexpr int kBinRank = 2;
/// A ray that meets a collider this soon started inside it.
constexpr float kInside = 0.01f;

bool IsWornOrHeld(_MyTitleEnum title) {
    using enum _MyTitleEnum;
    return title == characters_hand || title == characters_Tou || title == characters_Wing || title == character_Mouth;
}

Ref<Vessel> VesselAbove(Ref<Object> object) {
    return object->Parent() ? object->Parent()->GetInParent<Vessel>() : nullptr;
}

}  // namespace

void Goods::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(hitTitles, hitCharaTitles, canRebuild, canInTrash, isUpHitAllVessel, startInVessel, reToVesselType,
           startScale, onInTrash, onRebuildStart, onRebuildFin, OnFallDown, onInVessel, onOutVessel);
}

void Goods::UseEverydayDefaults() {
    using enum _MyTitleEnum;
    // Anything of every day may be thrown into the magic cauldron, `cd`.
    hitTitles = {ground, groundVessel, rock, chair, shelf, cd};
    canRebuild = canInTrash = true;
}

void Goods::Check(Problems& problems) const {
    problems.Require(bool(this_Coll2D()), "an item needs a collider");
    problems.Require(!Get<Vessel>(), "a drop target on an item belongs on a child of it");
    problems.Require(std::ranges::all_of(hitCharaTitles, IsWornOrHeld), "charaVesselTypes 含有除小人容器外其他容器");
    const Ref<Vessel> holder = Parent() ? Parent()->Get<Vessel>() : nullptr;
    problems.Require(!holder || startInVessel || holder->IsBodyPart(),
                     "an item placed in a drop target needs `startInVessel: true`");
    for (const Ref<MyCollButton>& button : GetAllInChildren<MyCollButton>(Hidden::Include)) {
        problems.Require(button->object == object || button->object->Position().z < object->Position().z,
                         "the button '" + button->Name() + "' must be nearer (lower z) than the item it is on");
    }
}

void Goods::Awake() {
    object->GetOrAdd<::DragMoveCam>();
}

void Goods::Start() {
    TouchFrame::Instance();
    offset = kAboveFinger;
    if (!isInit) InitAll();
}

void Goods::OnDestroy() {
    // The vessel must not go on counting an item that no longer exists.
    if (parentVessel) parentVessel->Uncount(this);
}

void Goods::InitAll() {
    isInit = true;
    startParent = Parent();
    startPosL = object->LocalPosition();
    startRotate = object->LocalAngle();
    // A zero `startScale` means that none was set, so the object's present scale is taken.
    if (startScale == Vec3()) startScale = object->LocalScale();
    startSortingOrder = ThisSortingOrder();

    if (canInTrash && !Accepts(_MyTitleEnum::trash)) {
        // Later titles rank higher, because `FindTarget` reads the list from its end. In the
        // everyday list the bin goes to index 2, after `ground` and `groundVessel` and before
        // `rock`; a shorter list gets it at its end.
        hitTitles.insert(hitTitles.begin() + std::min(kBinRank, Count(hitTitles)), _MyTitleEnum::trash);
    }

    if (!parentVessel) parentVessel = VesselAbove(object);
    if (parentVessel) {
        // The vessel it starts in counts as one it has been in, so `FindTarget` passes it over
        // until a press clears the list.
        for (const Ref<Collider>& collider : parentVessel->GetAll<Collider>()) AddOnce(wasInVessels, collider);
    }

    // Comes before `MouseDown`: outside a vessel `OutVessel` sets the sorting order to 0 and
    // scales to `startScale`, which would undo the order and the swelling that `MouseDown` gives
    // for the drag.
    MyOnTouchDown.Add(this, [this] { OutVessel(true); });
    MyOnTouchDown.Add(this, &Goods::MouseDown);
    MyOnTouchUp.Add(this, &Goods::MouseUp);
    onInTrash.Add(this, &Goods::RebuildAndInVessel);
    onInVessel.Add(this, &Goods::TakeOnLookOf);
    onOutVessel.Add(this, [this] {
        if (GetInParent<WaterVessel>()) WaterVessel::SetDefMat(this);
    });
    if (startInVessel) After(NextFrame(), [this] { InitHitVessel(); });
}

void Goods::InitHitVessel() {
    if (parentVessel) {
        parentVessel->InVessel(this);
    } else {
        // With no vessel above it, it looks for one as though it had been let go where it stands.
        HitVessel();
    }
}

int Goods::ThisSortingOrder() const {
    // A sorting group goes before the renderer, here and in `SetThisSortingOrder` alike. Both must
    // choose the same one, or a respawn would not restore the order that `InitAll` read.
    if (const auto group = Get<SortingGroup>()) return group->order;
    const auto picture = Get<Renderer>();
    return picture ? picture->order : 0;
}

void Goods::SetThisSortingOrder(int order) {
    if (const auto group = Get<SortingGroup>()) {
        group->order = order;
    } else if (const auto picture = Get<Renderer>()) {
        picture->order = order;
    }
}

void Goods::MouseDown() {
    KillTweens();
    // From here on it belongs to the scene, so it no longer moves, turns or scales with what it
    // was lying in.
    object->SetParent(MyGlobal::Instance()->ActiveScene_Tf());
    TurnTo(0, kStraightenSeconds);
    SetThisSortingOrder(MyConst::DragAddSorting);
    ScaleTo(startScale * MyConst::dragScale, kSwellSeconds);
    object->SetZ(MyGlobal::ondragZPos);
    SetEdgeScrolling(true);
}

void Goods::MouseUp() {
    // Settles before it drops, so that the vessel that takes it can still replace this scale,
    // angle and sorting order with its own.
    Settle(startScale);
    Drop();
}

void Goods::Settle(Vec3 scale) {
    ScaleTo(scale, kSwellSeconds);
    TurnTo(0, kStraightenSeconds);
    SetThisSortingOrder(0);
    SetEdgeScrolling(false);
}

void Goods::Drop() {
    if (isUpHitAllVessel) ToHitAllVessel();
}

void Goods::ToHitAllVessel() {
    // Characters have the first claim; the other targets are tried only when none of them took it.
    if (!HitSth::HitCharaVessel(this)) HitVessel();
}

void Goods::HitVessel(Vec2 rayOrigin) {
    const Vec2 point = MyGlobal::Instance()->Fit_InScene(this, {rayOrigin, 0});
    if (const Ref<Vessel> target = FindTarget(point)) {
        target->InVessel(this, {point, 0});
    } else {
        DropInGroundLine(point);
    }
}

// Sorts the vessels along a ray straight down into those that the point lies in and those beneath
// it. The first group is tried by rank, the second in the order of the hits, so these must come
// nearest first. Null means that the item goes to the floor.
Ref<Vessel> Goods::FindTarget(Vec2 point) {
    std::vector<Ref<Vessel>> around, below;
    bool pastFloor = false;
    for (const RayHit& hit : Physics::Raycast(point, Physics::kDown)) {
        // Noted before the vessel is looked at, so a vessel on the floor's own collider does not
        // count as below. One that the point lies in still counts, floor or not.
        pastFloor |= MyGroundLine::IsFloor(hit.collider);
        const Ref<Vessel> target = hit.collider->Get<Vessel>();
        if (!target || !target->IsEnabled() || !Accepts(target->Mytitle)) continue;
        // Leaves out vessels it has already been in since the last press, and any that are part of
        // the item itself.
        if (Contains(wasInVessels, hit.collider) || target->object->IsUnder(object)) continue;
        if (hit.distance < kInside) {
            around.push_back(target);
        } else if (!pastFloor) {
            below.push_back(target);
        }
    }

    // Rank matters more than the order of the hits: let go inside both a `chair` and a `ground`,
    // an everyday item tries the chair first and the ground only if the chair cannot take it.
    for (const _MyTitleEnum title : hitTitles | std::views::reverse) {
        for (const Ref<Vessel>& target : around) {
            if (target->Mytitle == title && target->maxCount != 0 && target->CanInVessel(this)) return target;
        }
    }
    for (const Ref<Vessel>& target : below) {
        // An `onlyInclude` vessel has to be hit directly, so a falling item passes it by, unless
        // its `maxCount` is 0.
        if (target->onlyInclude && target->maxCount != 0) continue;
        // The first vessel with room settles the matter. If the item may not fall into it, the
        // search ends with null instead of trying a lower one.
        if (target->CanInVessel(this)) return MayFallInto(target) ? target : nullptr;
    }
    return nullptr;
}

/// Away from the building, where their shelf is, artificial limbs only fall onto a character who is out of the tray.
bool Goods::MayFallInto(Ref<Vessel> target) const {
    if (!Contains(Name(), "JiaZhi") || MyGlobal::Instance()->ActiveScene_Enum == SceneNameType::School) return true;
    const Ref<Object> wearer = target->Child("../..");
    return wearer && wearer->Get<IChara>() && wearer->IsUnder(MyGlobal::Instance()->ActiveScene_Tf());
}

void Goods::DropInGroundLine(Vec2 rayOrigin) {
    MyGroundLine::DropDown(this, {rayOrigin, 0});
}

void Goods::OutVessel(bool clearWasVessel) {
    fallDown_Coro.Stop();
    if (parentVessel) {
        parentVessel->GetOutVessel(this);
    } else {
        SetThisSortingOrder(0);
        OutVesselAnim();
    }
    // Without this, the vessels it has been in stay closed to `FindTarget`. A press clears them,
    // so the player can put the item back where it came from.
    if (clearWasVessel) wasInVessels.clear();
}

void Goods::OutVesselAnim() {
    move_.Kill();
    if (startScale != Vec3()) ScaleTo(startScale, kStraightenSeconds);
    TurnTo(0, kStraightenSeconds);
}

void Goods::TakeOnLookOf(Ref<Vessel> vessel) {
    if (vessel->IsOnSilhouette()) TweenColor(true);
    if (!vessel->GetInParent<WaterVessel>()) return;
    // Starts at the item itself and climbs, so the nearest goods with an `mpb` provides the look.
    for (Ref<Object> carrier = object; carrier; carrier = carrier->Parent()) {
        if (const auto goods = carrier->Get<Goods>(); goods && goods->mpb)
            return WaterVessel::SetWaterMat(this, goods->mpb);
    }
}

void Goods::RebuildAndInVessel() {
    RebuildReset();
    if (!canRebuild) return GameObjectPool::Instance()->MyDestory(object);

    onRebuildStart();
    // Must follow `RebuildReset`, which restores the full scale. The item waits at its starting
    // place, too small to see, until `Regrow`.
    object->SetLocalScale(0);
    regrowth_ = After(kRegrowAfterSeconds, [this] { Regrow(); });
}

void Goods::RebuildReset() {
    KillTweens();
    // A respawn already waiting is dropped, so using the item up twice within the second makes it
    // grow only once.
    regrowth_.Stop();
    fallDown_Coro.Stop();
    if (parentVessel) parentVessel->Uncount(this);
    if (mpb) WaterVessel::SetDefMat(this);
    SetCanDrag(true);
    // Before `InitAll` no pose has been recorded, and restoring one would move the item to values
    // that were never set.
    if (!isInit) return;

    object->SetParent(startParent, Keep::LocalPose);
    object->SetLocalPosition(startPosL);
    object->SetLocalAngle(startRotate);
    object->SetLocalScale(startScale);
    SetThisSortingOrder(startSortingOrder);
}

void Goods::Regrow() {
    const Ref<Vessel> home = Parent() ? Parent()->Get<Vessel>() : nullptr;
    if (reToVesselType == RebuildToVesselEnum::startPoint) {
        if (home && home->CanInVessel(this)) home->InVessel_Rebuild(this);
        // Stops whatever motion entering the vessel may have begun, so that it grows exactly at
        // its starting place.
        KillTweens();
        return HitSth::RebuildAnim(this, {this, [this] { onRebuildFin(); }});
    }
    const auto land = [this, home] {
        onRebuildFin();
        const bool hasHome =
            reToVesselType == RebuildToVesselEnum::startParVessel && home && home->Mytitle != _MyTitleEnum::trash;
        // Asked only after it has grown, since the place may have been filled meanwhile. If so,
        // the item looks for a target like one just let go.
        if (hasHome && home->CanInVessel(this)) return home->InVessel(this);
        HitVessel();
    };
    HitSth::RebuildAnim_JustScale(this, {this, land});
}

void Goods::KillTweens() {
    KillMoves();
    turn_.Kill();
    scale_.Kill();
}

void Goods::KillMoves() {
    moveY_.Kill();
    moveX_.Kill();
    move_.Kill();
}

void Goods::CompleteMoves() const {
    for (const TweenSlot* move : {&moveX_, &moveY_, &move_}) move->Complete();
}

Tween Goods::ScaleTo(Vec3 scale, float seconds) {
    // The slot holds one scaling at a time, so a swelling cut short by a release does not go on
    // working against the shrinking.
    return scale_.Replace(Scale(this, scale, seconds));
}

Tween Goods::TurnTo(float worldAngle, float seconds) {
    return turn_.Replace(Rotate(this, worldAngle, seconds));
}

Tween Goods::TurnLocalTo(float angle, float seconds) {
    return turn_.Replace(RotateLocal(this, angle, seconds));
}

Tween Goods::MoveTo(Vec2 place, float seconds) {
    return move_.Replace(Move(this, place, seconds));
}

Tween Goods::MoveTo(Vec3 place, float seconds) {
    return move_.Replace(Move(this, place, seconds));
}

Tween Goods::MoveLocalTo(Vec3 place, float seconds) {
    return move_.Replace(MoveLocal(this, place, seconds));
}

Tween Goods::MoveLocalTo(Vec2 place, float seconds) {
    return move_.Replace(MoveLocal(this, place, seconds));
}

Tween Goods::MoveAlong(Axis axis, Tween tween) {
    // Each axis has its own slot, so a motion along x can run beside one along y. `MoveTo`
    // replaces neither, as it uses `move_`; `KillMoves` ends all three.
    return (axis == Axis::x ? moveX_ : moveY_).Replace(std::move(tween));
}

void Goods::FallDown(float timer) {
    // Only the latest countdown counts, and `OutVessel` or a respawn cancels it.
    fallDown_Coro.Stop();
    fallDown_Coro = AfterWhileShown(timer, [this] { OnFallDown(); });
}

void Goods::TweenColor(bool ifBlack) const {
    for (const Ref<Renderer>& picture : GetAllInChildren<Renderer>()) {
        // The tint multiplies the picture, so black leaves a silhouette and white brings its own
        // colours back. Transparency is kept, but any other tint it had is lost.
        picture->color = (ifBlack ? Color::Black() : Color::White()).WithAlpha(picture->color.a);
    }
}
