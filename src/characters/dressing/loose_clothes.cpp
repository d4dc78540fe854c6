/*
 * Turns an outfit name into a piece that can be dragged, put on a slot or left on the floor.
 * Pieces come from a pool through Make and return to it once worn, so traces of an earlier use
 * have to be cleared. On release, ToHitAllVessel looks for a slot first; Dress then exchanges the
 * outfits, and without a slot the handling in Goods takes over. The collider is refitted when the
 * picture or the pose changes.
 */
#include "characters/dressing/loose_clothes.h"

#include "characters/body/body_part.h"
#include "characters/character.h"
#include "characters/dressing/clothes_slot.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/characters.h"
#include "engine/physics/collider.h"
#include "interaction/hit_sth.h"

REGISTER(UndressedClothes);

namespace {

constexpr float kDropAside = 1;
/// Lying on the floor, seen from the front, a piece is spread a little wider and much lower than it hangs.
constexpr Vec3 kLying = {1.15f, 0.45f, 1};
constexpr float kLieDownSeconds = 0.3f;
/// Under whatever stands on the floor, as a rug is.
constexpr int kUnderFeet = -5;
constexpr float kFingerWidth = 0.9f;

}  // namespace

Ref<UndressedClothes> UndressedClothes::Make(const std::string& outfit, Vec3 position) {
    const Ref<Object> room = MyGlobal::Instance()->ActiveScene_Tf();
    const Ref<UndressedClothes> piece = GameObjectPool::Instance()
                                            ->CreateObject("floorClothes", MyGlobal::floorClothes(), position, room)
                                            ->Get<UndressedClothes>();
    // A reused piece may still list vessels from its earlier use, which have nothing to do with
    // this outfit.
    piece->wasInVessels.clear();
    piece->SetClothes(outfit);
    return piece;
}

void UndressedClothes::Describe(Fields& fields) {
    Goods::Describe(fields);
    FIELDS(clothesName);
}

void UndressedClothes::Reset() {
    Goods::Reset();
    UseEverydayDefaults();
    canRebuild = canInTrash = false;
}

void UndressedClothes::InitAll() {
    Goods::InitAll();
    SetClothes(clothesName);
}

void UndressedClothes::OnDisable() {
    // Only on its way back to the pool: one in a hand keeps its size while its room is hidden.
    if (object->IsActive() || !isInit) return;
    // The tween that lays the piece flat must stop before the scale is restored, or it could go on
    // flattening it afterwards.
    KillTweens();
    object->SetLocalScale(startScale);
}

void UndressedClothes::SetClothes(const std::string& outfit) {
    clothesName = outfit;
    const Sprite& picture = Get<SpriteRenderer>()->sprite = MyGlobal::GetClothesSpr(outfit + "_hold");
    if (!picture) return LogError("there is no outfit '{}'", outfit);
    FitCollider(1);
}

void UndressedClothes::FitCollider(float height) {
    const Sprite& picture = Get<SpriteRenderer>()->sprite;
    const Rect area = picture.Bounds();
    // The collider is scaled along with the object, so the least height is divided by that scale.
    // Lying at 0.45, it is 0.9 / 0.45 = 2 units, which comes out as 0.9 in the room; at a scale of
    // 1 it is 0.9.
    const float tall = std::max(area.Size().y, kFingerWidth / height);
    this_Coll2D()->size = {area.Size().x, tall};
    // Keeps the lower edge on that of the picture, so any added height goes upwards.
    this_Coll2D()->offset = {area.Center().x, area.min.y + tall / 2};
}

void UndressedClothes::DropInGroundLine(Vec2 rayOrigin) {
    Goods::DropInGroundLine(rayOrigin);
    SetThisSortingOrder(kUnderFeet);
    // Before startScale is set it is zero, and would shrink the piece to nothing; the present
    // scale stands in.
    const Vec3 upright = startScale == Vec3() ? object->LocalScale() : startScale;
    // Once startScale is set, the target is worked out from it and not from the present scale, so
    // a second drop does not flatten the piece further: a y of 1 becomes 0.45 each time.
    ScaleTo(upright * kLying, kLieDownSeconds);
    FitCollider(upright.y * kLying.y);
}

void UndressedClothes::MouseDown() {
    Goods::MouseDown();
    FitCollider(1);
}

void UndressedClothes::ToHitVesselOnDrag() {
    HitSth::HoverHandOrBin(this, hand_Tf);
}

void UndressedClothes::ToHitAllVessel() {
    if (const Ref<::SetClothes> slot = FindSlot()) return Dress(slot);
    Goods::ToHitAllVessel();
}

Ref<SetClothes> UndressedClothes::FindSlot() const {
    const float reach = HitSth::hitCharaVesselDis(_MyTitleEnum::characters_body);
    for (const Ref<::SetClothes>& slot : FrontFirst(Scene::FindAll<::SetClothes>())) {
        // A hanger bears the name of its outfit, and a ghost has no body to dress.
        if (slot->Name() == clothesName || !slot->canUse || !slot->forHitPoint()->IsShown()) continue;
        // The first slot within reach wins in front-to-back order, even if one behind it is
        // nearer. The distance runs from the centre of the picture, not from the object's origin.
        if (Distance(Bounds().Center(), slot->forHitPoint()->XY()) < reach) return slot;
    }
    return {};
}

void UndressedClothes::Dress(Ref<::SetClothes> slot) {
    if (slot->IsDressed()) {
        // Made before ChangeClothes below, which overwrites the slot's name; after that the old
        // outfit would be unknown.
        const Ref<UndressedClothes> old = Make(slot->clothesName, slot->object->Position());
        KeepOutOfFullSeat(old, slot->object);
        HitSth::LastTfReInVessel(old, TowardsMiddle(slot->object->XY(), kDropAside));
    }
    slot->ChangeClothes(clothesName);
    if (const Ref<Character> wearer = slot->Get<Character>()) {
        PlaySound(Sound::ChangeClothes);
        if (!wearer->IsAbsorbed()) wearer->Smile();
    }
    if (hand_Tf) hand_Tf->Get<CharaVessel>()->StopReaching();
    // The outfit lives on as the slot's clothesName, so the piece itself is given back, last of
    // all because the steps above still use its fields.
    GameObjectPool::Instance()->MyDestory(object);
}
