/*
 * Decides which body part, bin or food lies under an item, both while it is dragged and when it is
 * let go. During a drag, a hand that can take the item reaches out, and the bin reacts only if no
 * hand did. On release, `HitCharaVessel` searches the figures afresh instead of relying on what
 * the drag found. Body parts and figures are tried by depth, so the front one wins where several
 * overlap.
 */
#include "core/app/dont_destory.h"
#include "engine/physics/physics.h"
#include "interaction/chara_vessel.h"
#include "interaction/food/food_title.h"
#include "interaction/hit_sth.h"

namespace {

std::vector<Ref<CharaVessel>> OpenBodyParts(_MyTitleEnum title) {
    // This is a copy, so the filtering below leaves the shared register untouched. Empty
    // references are dropped before anything is asked of a part.
    std::vector<Ref<CharaVessel>> parts = DontDestory::AllCharaVesselDic()[title];
    std::erase_if(parts, [](Ref<CharaVessel> part) { return !part || !part->IsEnabled() || !part->IsOpen(); });
    return FrontFirst(std::move(parts));
}

bool FitsHands(Ref<Goods> goods) {
    return Contains(goods->hitCharaTitles, _MyTitleEnum::characters_hand);
}

}  // namespace

float HitSth::hitCharaVesselDis(_MyTitleEnum bodyPart) {
    switch (bodyPart) {
        case _MyTitleEnum::characters_Tou: return 0.5f;
        case _MyTitleEnum::characters_hand: return 0.6f;
        case _MyTitleEnum::character_Mouth:
        case _MyTitleEnum::characters_body: return 0.7f;
        case _MyTitleEnum::characters_Wing: return 1;
        default: return 0;
    }
}

bool HitSth::HitCharaVessel(Ref<Goods> inGoods) {
    // The eye test's tools are held before the eyes, never worn.
    const bool avoidsHeads = inGoods->Accepts(_MyTitleEnum::shili2);
    // The figure comes before the kind of part: if the front figure's hands refuse the item but
    // its head accepts it, the item goes there, even when a figure behind has a free hand.
    for (const Ref<ICharaVesselPar>& figure : FrontFirst(Scene::FindAll<ICharaVesselPar>())) {
        // The released item may itself be a character, which must not be put into its own hand.
        if (figure->This_Tran()->IsUnder(inGoods->object)) continue;
        const CharaVesselsByTitle& parts = figure->ChildCharaVesselDic();
        for (const _MyTitleEnum title : inGoods->hitCharaTitles) {
            if (!parts.contains(title)) continue;
            for (const Ref<CharaVessel> part : parts.at(title)) {
                if (!part->CanInVessel(inGoods) || (avoidsHeads && part->Name() == "Head")) continue;
                part->PutInVessel(inGoods);
                return true;
            }
        }
    }
    return false;
}

// `target_Tf` has to be one of two sibling arms named "LArm" and "RArm", since the other is looked
// up by name under the same parent. At equal distance the other arm gets the item. Whether the arm
// can take it is not asked here.
void HitSth::_HitHand(Ref<Object> target_Tf, Ref<Object> stuff) {
    const Ref<Goods> goods = stuff->Get<Goods>();
    if (!FitsHands(goods)) return;
    const Ref<Object> other = target_Tf->Parent()->Child(target_Tf->name == "LArm" ? "RArm" : "LArm");
    const bool isNearer = Distance(stuff->XY(), target_Tf->XY()) < Distance(stuff->XY(), other->XY());
    (isNearer ? target_Tf : other)->Get<CharaVessel>()->PutInVessel(goods);
}

void HitSth::_HitHand_OnDrag(Ref<Goods> dragGoods, Ref<Object>& target_Tf) {
    // Cleared on each call, so afterwards it names a hand only if one reached out this time.
    // `HoverHandOrBin` reads it that way.
    target_Tf = nullptr;
    if (!FitsHands(dragGoods)) return;
    const Rect bounds = dragGoods->Bounds();
    for (const Ref<CharaVessel>& hand : OpenBodyParts(_MyTitleEnum::characters_hand)) {
        if (!hand->IsCoveredBy(bounds)) {
            // `ReachOut` runs only for a hand that is covered and can take the item, and the
            // search ends only if it returns true. A covered hand that refuses is passed over
            // without being told to stop.
            hand->StopReaching();
        } else if (hand->CanInVessel(dragGoods) && hand->ReachOut()) {
            target_Tf = hand->object;
            return;
        }
    }
}

void HitSth::_HitVessel_OnDrag(Ref<Collider> coll2D, _MyTitleEnum hitTitle) {
    // Goes through all hits of the ray, not just the first, so a target still shows its hover when
    // other colliders lie between it and the item.
    for (const RayHit& hit : Physics::Raycast(coll2D->object->XY(), Physics::kDown)) {
        const Ref<Vessel> target = hit.collider->Get<Vessel>();
        if (target && target->Mytitle == hitTitle) target->HitSth_Drag();
    }
}

void HitSth::HoverHandOrBin(Ref<Goods> dragGoods, Ref<Object>& hand_Tf) {
    // The hand has to be tried first, because its result in `hand_Tf` decides whether the bin may
    // react at all.
    _HitHand_OnDrag(dragGoods, hand_Tf);
    if (!hand_Tf && dragGoods->canInTrash) _HitVessel_OnDrag(dragGoods->this_Coll2D(), _MyTitleEnum::trash);
}

Ref<ICharaMouseVessel> HitSth::_HitMouth_OnDrag(Ref<FoodTitle> dragFoodTitle, Ref<Collider> coll2D) {
    const Ref<Goods> food = dragFoodTitle->FoodGoods();
    // A given collider replaces only the box that has to cover the mouth; whether the mouth
    // accepts is still asked for the food itself.
    const Rect bounds = coll2D ? coll2D->Bounds() : food->Bounds();
    for (const Ref<CharaVessel>& mouth : OpenBodyParts(_MyTitleEnum::character_Mouth)) {
        if (mouth->IsCoveredBy(bounds) && mouth->CanInVessel(food)) return mouth.As<ICharaMouseVessel>();
    }
    return nullptr;
}

std::vector<Ref<Collider>> HitSth::_HitSthOnDrag(Ref<Collider> coll2D, const std::vector<FoodEnum>& foodTitle) {
    std::vector<Ref<Collider>> hits;
    for (const FoodEnum kind : foodTitle) {
        for (const Ref<FoodTitle>& food : DontDestory::AllFoodTitleDic()[kind]) {
            const Ref<Collider> collider = food->Get<Collider>();
            // Compares bounding boxes, not exact shapes, so foods whose corners are empty can
            // count as touching. Hits come in the order of `foodTitle`, not by depth, and `coll2D`
            // itself is not filtered out.
            if (collider && collider->Bounds().Overlaps(coll2D->Bounds())) hits.push_back(collider);
        }
    }
    return hits;
}
