/*
 * Keeps a cup's contents in step with the liquid children that are shown. ChangeCupState is the
 * way in for both filling and emptying, and it sets isEmpty before it switches the pictures.
 * Dragging a full cup onto a mouth empties it and hands it to that mouth.
 */
#include "interaction/food/cup.h"

#include "interaction/character_roles.h"
#include "interaction/hit_sth.h"

REGISTER(Cup);

namespace {

const std::string kLiquidPrefix = "water_";

}  // namespace

void Cup::Describe(Fields& fields) {
    Goods::Describe(fields);
    FIELDS(isEmpty);
}

void Cup::Reset() {
    Goods::Reset();
    UseEverydayDefaults();
    hitTitles.push_back(_MyTitleEnum::cup);
}

void Cup::Loaded() {
    // Mouths refuse by kind, so a cup left at the general kind counts as water.
    if (FoodTitle() && FoodTitle()->foodType == FoodEnum::other) FoodTitle()->foodType = FoodEnum::water;
}

void Cup::Check(Problems& problems) const {
    Goods::Check(problems);
    problems.RequireComponent<::FoodTitle>();
}

void Cup::Start() {
    if (const auto water = PlainWater()) defaultColor = water->color;
    Goods::Start();
    MyOnTouchDown.Add(this, [this] { SetActive(Child("shadow"), false); });
    MyOnTouchUp.Add(this, [this] { SetActive(Child("shadow"), true); });
}

void Cup::ToHitVesselOnDrag() {
    if (!isEmpty && ShowsDrink()) {
        if (const Ref<ICharaMouseVessel> mouth = HitSth::_HitMouth_OnDrag(FoodTitle())) {
            // Emptied before the mouth gets it, so the next frame of the same drag cannot drink
            // again.
            ChangeCupState({});
            mouth->EatFood(this);
        }
    }
    HitSth::HoverHandOrBin(this, hand_Tf);
}

void Cup::RebuildReset() {
    Goods::RebuildReset();
    ChangeCupState({});
}

void Cup::ChangeCupState(const std::string& waterName, bool isDrink) {
    isEmpty = waterName.empty();
    if (isEmpty) {
        SetEmpty();
    } else {
        SetFull(waterName, isDrink);
    }
}

void Cup::SetFull(const std::string& waterName, bool isDrink) {
    SetActive(Liquid(waterName), true);
    // For a drink the water keeps whatever tint it has.
    if (const auto water = PlainWater(); water && !isDrink) water->color = defaultColor;
}

void Cup::SetEmpty() {
    for (const Ref<Object>& child : Children()) {
        // The prefix test leaves other children, such as the shadow, alone.
        if (child->name.starts_with(kLiquidPrefix)) child->SetActive(false);
    }
}

Ref<Object> Cup::Liquid(const std::string& waterName) const {
    // Both "tea" and "water_tea" find the child "water_tea".
    return Child(waterName.starts_with(kLiquidPrefix) ? waterName : kLiquidPrefix + waterName);
}

Ref<SpriteRenderer> Cup::PlainWater() const {
    // "water" lacks the underscore of the prefix, so this finds the child "water_water".
    const Ref<Object> water = Liquid("water");
    return water ? water->Get<SpriteRenderer>() : nullptr;
}

bool Cup::ShowsDrink() const {
    for (const Ref<Object>& child : object->ChildList()) {
        if (!child->name.starts_with(kLiquidPrefix) || !child->IsActive()) continue;
        const Ref<SpriteRenderer> picture = child->Get<SpriteRenderer>();
        // The first active liquid decides, even if a later one has a picture.
        return picture && picture->sprite;
    }
    return false;
}
