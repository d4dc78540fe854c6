/*
 * Holds four small props of the dark room, each of which extends a vessel or button and adds its
 * own reaction. The bed and the mask hook react to goods arriving through vessel events, the shelf
 * overrides the test for what may enter, and the scroll reacts to a tap. They share no state with
 * each other.
 */
#include "quest/dark_magic/small_props.h"

#include "characters/character.h"
#include "core/game_object_pool.h"
#include "core/my_const.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "quest/hint_overlay.h"

REGISTER(DM_Bed);
REGISTER(DM_MaskVessel);
REGISTER(LittleShelfVessel);
REGISTER(DM_HintMagicReel);

namespace {

/// How far above the sleeper's eyes the soul appears.
constexpr float kSoulAboveEyes = 0.2f;
constexpr std::string_view kSoulRises = "huandong";

}  // namespace

void DM_Bed::Describe(Fields& fields) {
    Bed_Vessel::Describe(fields);
    FIELDS(soulObj);
}

void DM_Bed::Check(Problems& problems) const {
    Bed_Vessel::Check(problems);
    REQUIRE_FIELDS(soulObj);
}

void DM_Bed::Start() {
    Bed_Vessel::Start();
    onChildAddedFin.Add(this, &DM_Bed::LetSoulRise);
}

void DM_Bed::LetSoulRise(Ref<Goods> item) {
    // Only characters have a soul to release, and one without a "GlassesPos" object gets none,
    // since its height is measured from there.
    if (!item->Get<Character>()) return;
    const Ref<Object> eyes = item->object->Find("GlassesPos");
    if (!eyes) return;
    const Vec3 at = eyes->Position() + Vec3{0, kSoulAboveEyes, 0};
    // The soul takes its depth from the bed, not the sleeper, and becomes the bed's sibling, so it
    // does not hang on either of them.
    const Ref<Object> soul = Spawn(soulObj, {at.xy(), object->Position().z - 0.1f}, object->Parent());
    if (const Ref<Rig> rig = soul->GetInChildren<Rig>()) rig->Play(kSoulRises).Times(1);
}

void DM_MaskVessel::Start() {
    // The hook's own mask must be the child at index pointCount when Start runs. Its local
    // position is remembered here so that the handler can put it back exactly.
    mask_ = object->Child(pointCount);
    if (mask_) maskPos_ = mask_->LocalPosition();
    onChildAdded.Add(this, [this](Ref<Goods> item) {
        if (mask_) {
            mask_->SetParent(object, Keep::LocalPose);
            mask_->SetLocalPosition(maskPos_);
            mask_->SetActive(true);
        }
        item->object->SetActive(false);
    });
}

void LittleShelfVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(addRange);
}

void LittleShelfVessel::Reset() {
    Vessel::Reset();
    // ToyCollect::ChooseTarget passes over an onlyInclude vessel that merely lies below the drop,
    // unless its maxCount is 0.
    onlyInclude = true;
    limitWidth = limitHeight = true;
    Mytitle = _MyTitleEnum::shelf;
}

bool LittleShelfVessel::CanInVessel(Ref<Goods> item) {
    if (!item->Accepts(Mytitle)) return false;
    // The item is measured as it is held, a size larger than at rest; an item exactly at the limit still fits.
    constexpr float kLeeway = 1e-3f;
    const Vec2 room = this_Coll2D()->Bounds().Size() + addRange + Vec2{kLeeway, kLeeway};
    // Dividing by dragScale gives the size at rest. With a shelf 2 wide and addRange 0.5, an item
    // 2.5 wide at rest fits and one 2.6 wide does not.
    const Vec2 needed = item->Bounds().Size() / MyConst::dragScale;
    if (limitWidth && room.x < needed.x) return false;
    if (limitHeight && room.y < needed.y) return false;
    // A full shelf, say 2 items with maxCount 2, still accepts another when canOverride is set.
    return canOverride || maxCount == kUnlimited || itemCount < maxCount;
}

void DM_HintMagicReel::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(hintName);
}

void DM_HintMagicReel::Start() {
    MyCollButton::Start();
    // hintName is read at the moment of the tap, so a later change to it takes effect.
    OnMouseClick.Add(this, [this] { LToHint::Instance()->ShowHint(true, hintName); });
}
