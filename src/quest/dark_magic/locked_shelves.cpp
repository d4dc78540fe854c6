/*
 * Keys and magic tools open cupboards for good. A drop that CanInVessel admits reaches
 * HowDoInVessel, which writes the cupboard's title to the saved record, shuts the cupboard to
 * further drops and slides the opener in; the open look and the follow-up wait for the end of the
 * slide. At the next start that record makes a key cupboard show itself open and its key remove
 * itself, while a tool cupboard asks IsUnlock() instead. The hook for keys only animates the drop.
 */
#include "quest/dark_magic/locked_shelves.h"

#include "core/game_object_pool.h"
#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "engine/physics/collider.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/moves.h"
#include "interaction/goods.h"

REGISTER(DarkMagicCtrl);
REGISTER(DM_KeyItem);
REGISTER(DM_KeyVessel);
REGISTER(DM_LockedShelf);
REGISTER(DM_LockedShelf_LTo);

namespace {

constexpr float kFallAbove = 0.1f, kHop = 0.3f, kHopSeconds = 0.2f, kDropSeconds = 0.15f, kSlideSeconds = 0.2f;
constexpr float kIntoCupboardSeconds = 0.5f;

// A key and its cupboard share one title number, so the single entry that RememberOpened adds
// answers for both.
bool KeyUsed(int title) {
    return Contains(Record().unlockedKeys, title);
}

/// Remembers the cupboard as opened, in the record at once.
void RememberOpened(_MyTitleEnum title) {
    Record().unlockedKeys.push_back(int(title));
    SaveRecord();
}

/// Slides what opens a cupboard into its middle; then the cupboard sparkles and opens.
void SlideIn(Ref<Vessel> cupboard, Ref<Goods> opener, CallBack<> opened) {
    opener->SetCanDrag(false);
    // The target is the difference of the half heights: a cupboard 4 high and a key 1 high give 2
    // - 0.5 = 1.5, so a key whose origin is at its bottom edge ends up spanning 1.5 to 2.5 above
    // the cupboard's origin.
    const float hc = cupboard->this_Coll2D()->Bounds().Size().y / 2, hk = opener->Bounds().Size().y / 2;
    opener->KillMoves();
    opener->MoveLocalTo(Vec3{0, hc - hk, 0}, kIntoCupboardSeconds)
        .OnComplete({cupboard, [cupboard, opened = std::move(opened)] {
                         Spawn(MyGlobal::StarColor_Effect(), {cupboard->this_Coll2D()->Bounds().Center(), 0});
                         opened();
                     }});
}

void ShowOpen(const Ref<Object>& opened, const Ref<Object>& closed, bool isOpen) {
    SetActive(opened, isOpen);
    SetActive(closed, !isOpen);
}

}  // namespace

void DarkMagicCtrl::Describe(Fields& fields) {
    FIELDS(unlockShelf);
}

void DM_KeyItem::Describe(Fields& fields) {
    FIELDS(keyID, isUnlocked);
}

void DM_KeyItem::Start() {
    const auto key = Get<Goods>();
    // Without titles there is no cupboard to look up, and back() needs a non-empty list.
    if (!key || key->hitTitles.empty()) return;
    keyID = int(key->hitTitles.back());
    isUnlocked = KeyUsed(keyID);
    if (!isUnlocked) return;
    // Its cupboard is open for good: the hook it hung on has room again.
    if (const auto hook = object->GetInParent<DM_KeyVessel>()) hook->Uncount(key);
    object->Destroy();
}

// The key's origin goes one key height below the hanging point, with the drag scale divided out of
// that height. With the target at y = -0.5, a key above -0.4 falls straight down; a lower one
// rises to -0.2 and then drops to -0.5.
void DM_KeyVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    const Ref<Object> point = object->ChildList().empty() ? object : Child(0);
    const float h = inGoods->Bounds().Size().y / MyConst::dragScale;
    const Vec2 target = point->LocalPosition().xy() - Vec2{0, h};
    inGoods->KillMoves();
    const Ref<Object> key = inGoods->object;
    if (key->LocalPosition().y > target.y + kFallAbove) {
        inGoods->MoveAlong(Axis::y, MoveLocalY(key, target.y, kHopSeconds).Ease(InCubic));
    } else {
        // From below, it hops up onto the hook first.
        inGoods->MoveAlong(Axis::y, MoveLocalY(key, target.y + kHop, kHopSeconds)
                                        .Ease(InOutSine)
                                        .OnComplete({inGoods, [inGoods, key, target] {
                                                         inGoods->MoveAlong(
                                                             Axis::y,
                                                             MoveLocalY(key, target.y, kDropSeconds).Ease(InCubic));
                                                     }}));
    }
    // The sideways slide is a move of its own, so it runs at the same time as the fall or hop.
    inGoods->MoveAlong(Axis::x, MoveLocalX(key, target.x, kSlideSeconds));
}

void DM_LockedShelf::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(vesselCanUse, isUnlock);
    OPERATION(OpenCloseShelf);
}

void DM_LockedShelf::Start() {
    openedObj = object->Find("Opened");
    closedObj = object->Find("Closed");
    isUnlock = KeyUsed(int(Mytitle));
    SetVesselCanUse(!isUnlock);
    OpenCloseShelf(isUnlock);
}

bool DM_LockedShelf::CanInVessel(Ref<Goods> inGoods) {
    return vesselCanUse && Vessel::CanInVessel(inGoods);
}

// The record is saved and further drops are refused before the slide begins, so leaving halfway
// still counts as opened and a second key cannot enter meanwhile.
void DM_LockedShelf::HowDoInVessel(Ref<Goods> key, Vec3) {
    isUnlock = true;
    RememberOpened(Mytitle);
    SetVesselCanUse(false);
    SlideIn(this, key, {this, [this, key] {
                            OpenCloseShelf(true);
                            // The key is uncounted while it still exists, and listeners hear of
                            // the opening only once the cupboard shows open and the key is gone.
                            Uncount(key);
                            key->object->Destroy();
                            DarkMagicCtrl::Instance()->unlockShelf();
                        }});
}

void DM_LockedShelf::OpenCloseShelf(bool isOpen) {
    ShowOpen(openedObj, closedObj, isOpen);
}

void DM_LockedShelf_LTo::Describe(Fields& fields) {
    LToVessel::Describe(fields);
    FIELDS(vesselCanUse, toolsEnum);
    OPERATION(OpenCloseShelf);
}

void DM_LockedShelf_LTo::Start() {
    LToVessel::Start();
    openedObj = object->Find("Opened");
    closedObj = object->Find("Closed");
    SetVesselCanUse(!IsUnlock());
    OpenCloseShelf(IsUnlock());
    // Its twin gate may take the tool in another room: then this one stands open too.
    onUnlockedElsewhere.Add(this, [this] { OpenCloseShelf(true); });
}

bool DM_LockedShelf_LTo::CanInVessel(Ref<Goods> inGoods) {
    return vesselCanUse && LToVessel::CanInVessel(inGoods);
}

void DM_LockedShelf_LTo::HowDoInVessel(Ref<Goods> tool, Vec3) {
    RememberOpened(Mytitle);
    SetVesselCanUse(false);
    // Unlike a key, the tool is not destroyed here: it is passed to the onChildAddedFin listeners
    // after the cupboard shows open.
    SlideIn(this, tool, {this, [this, tool] {
                             OpenCloseShelf(true);
                             onChildAddedFin(tool);
                         }});
}

void DM_LockedShelf_LTo::OpenCloseShelf(bool isOpen) {
    ShowOpen(openedObj, closedObj, isOpen);
}
