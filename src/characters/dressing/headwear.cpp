/*
 * Switches items worn on a head between a held form and a worn form. EnableColl is the turning
 * point: told whether the item is on a head, it swaps colliders and pictures, and the wig adds its
 * back hair to the swap. The cream mask replaces that step with a routine that locks the mask,
 * shows it on the face, fades it out and sends it back, while RebuildReset restores its held form.
 */
#include "characters/dressing/headwear.h"

#include "characters/body/head.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "engine/graphics/sorting_group.h"
#include "engine/physics/collider.h"
#include "engine/tween/colours.h"

REGISTER(TouShi);
REGISTER(TouShi_WithBackHair);
REGISTER(TouShi_MianMo);

namespace {

constexpr float kSoakSeconds = 3;
constexpr float kFadeSeconds = 1;

}  // namespace

void TouShi::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(touShiTypes, DiyToothScale);
}

void TouShi::Reset() {
    Toys::Reset();
    canRebuild = canInTrash = false;
}

void TouShi::Check(Problems& problems) const {
    Toys::Check(problems);
    problems.Require(!touShiTypes.empty(), "headwear needs `touShiTypes`");
    // An item that lists eyeMask counts as a mouth piece, both here and in MouseDown.
    problems.Require(!Contains(touShiTypes, TouShiType::eyeMask) || Accepts(_MyTitleEnum::jiaya),
                     "a mouth piece must list `jiaya` in its `hitTitles`");
}

void TouShi::Awake() {
    Toys::Awake();
    // Puts an item that wakes under a head into its worn state. The call is virtual, so a cream
    // mask that wakes there starts to soak.
    EnableColl(bool(GetInParent<CharaTouVessel>()));
}

void TouShi::Start() {
    Toys::Start();
    // Zero leaves startScale alone; 0.5 would make it 0.5 on each axis.
    if (DiyToothScale != 0) startScale = Vec3::All(DiyToothScale);
}

void TouShi::MouseDown() {
    Toys::MouseDown();
    if (!Contains(touShiTypes, TouShiType::eyeMask)) return;
    SetActive(Child("yatuo"), true);
    ShowCloseUp(true);
}

Ref<Collider> TouShi::tou_Coll() const {
    const std::vector<Ref<Collider>> colliders = GetAll<Collider>();
    // The order of the components decides: the second collider is the worn one. With a single
    // collider this is null, and EnableColl leaves that collider as it is.
    return colliders.size() > 1 ? colliders[1] : nullptr;
}

void TouShi::SetCanDrag(bool canDrag) {
    this_Coll2D()->SetEnabled(canDrag);
    // Only switching off reaches the worn collider; switching on is left to EnableColl, which
    // knows whether the item is on a head.
    if (!canDrag && tou_Coll()) tou_Coll()->SetEnabled(false);
}

void TouShi::EnableColl(bool isInTou) {
    if (tou_Coll()) {
        this_Coll2D()->SetEnabled(!isInTou);
        tou_Coll()->SetEnabled(isInTou);
    }
    ChangeHatType(isInTou ? HatTypeEnum::InTou : HatTypeEnum::Hold);
}

void TouShi::ChangeHatType(HatTypeEnum hatType) const {
    const Ref<Object> wornLook = Find("Head");
    // Without a "Head" child the item's own picture serves in both states, so nothing is switched.
    if (!wornLook || hatType == HatTypeEnum::Nothing) return;
    wornLook->GetOrAdd<SpriteRenderer>()->SetEnabled(hatType == HatTypeEnum::InTou);
    Get<SpriteRenderer>()->SetEnabled(hatType == HatTypeEnum::Hold);
}

void TouShi::ShowCloseUp(bool shown) const {
    // The test is on the object's name, so renaming a denture can turn its close-up off.
    if (!Contains(Name(), "Jiaya")) return;
    Get<SpriteRenderer>()->SetEnabled(!shown);
    SetActive(Child("big"), shown);
}

void TouShi_WithBackHair::Describe(Fields& fields) {
    TouShi::Describe(fields);
    FIELDS(backHair);
}

void TouShi_WithBackHair::EnableColl(bool isInTou) {
    TouShi::EnableColl(isInTou);
    // Without the group, its two halves take their turns on either side of the head.
    Get<SortingGroup>()->SetEnabled(!isInTou);
    backHair->SetActive(isInTou);
}

void TouShi_MianMo::Describe(Fields& fields) {
    TouShi::Describe(fields);
    FIELDS(maskHold);
}

void TouShi_MianMo::Reset() {
    TouShi::Reset();
    canRebuild = canInTrash = true;
}

void TouShi_MianMo::Check(Problems& problems) const {
    TouShi::Check(problems);
    problems.RequireDescendants({"MaskInFace"});
}

Ref<SpriteRenderer> TouShi_MianMo::maskInFaceSR() const {
    return Find("MaskInFace")->Get<SpriteRenderer>();
}

void TouShi_MianMo::EnableColl(bool isInTou) {
    // Being taken off is ignored, and so is being put on again while it soaks. The base version is
    // not called, so the usual swap of colliders and pictures does not happen.
    if (!isInTou || soaking_.IsRunning()) return;
    SetCanDrag(false);
    soaking_ = RunEvenHidden(Soak());
}

Routine TouShi_MianMo::Soak() {
    co_await EndOfFrame();
    CompleteMoves();
    maskHold->SetActive(false);
    maskInFaceSR()->object->SetActive(true);
    Spawn(MyGlobal::Smoke_Food(), {Bounds().Center(), 0});

    // The mask stays whole for 3 seconds and then fades for 1, so it leaves the face after about
    // 4.
    co_await Seconds(kSoakSeconds);
    co_await Fade(maskInFaceSR(), 0, kFadeSeconds);
    // The routine is still running here, so the handle is emptied first; otherwise
    // SetCanDrag(true) would still be refused while the mask is sent back.
    soaking_ = {};
    OutVessel(true);
    RebuildAndInVessel();
}

void TouShi_MianMo::RebuildReset() {
    TouShi::RebuildReset();
    maskHold->SetActive(true);
    maskInFaceSR()->object->SetActive(false);
    // The fade left the alpha at 0; without this the mask would be invisible the next time it is
    // put on.
    maskInFaceSR()->color.a = 1;
}
