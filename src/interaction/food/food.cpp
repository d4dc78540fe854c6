/*
 * Takes a released food through its possible ends: a character first, then cutting or combining,
 * and last an ordinary drop. A swallowed food shrinks and goes through RebuildAndInVessel, which
 * also frees the ingredients kept in foodElem. One variant regrows in place with an animation, and
 * another adds an effect to the eater's head.
 */
#include "interaction/food/food.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "interaction/character_roles.h"
#include "interaction/food/cut_food.h"
#include "interaction/food/recipe_book.h"
#include "interaction/ground_line.h"
#include "interaction/hit_sth.h"

REGISTER(Food);
REGISTER(Food_CustomGrow);
REGISTER(Food_HeadEffect);

namespace {

constexpr float kSwallowSeconds = 0.2f;

constexpr float kDormantSeconds = 1, kGrowSeconds = 0.5f;
constexpr float kGrowHeight = 0.5f, kDropSeconds = 0.3f;

constexpr float kHeadEffectAfterSeconds = 0.5f;
constexpr Vec3 kHeadEffectOffset{0, -0.1f, 0};
constexpr int kHeadEffectSiblingIndex = 2;

}  // namespace

void Food::Describe(Fields& fields) {
    Goods::Describe(fields);
    FIELDS(canClickCut, onFoodRebuild);
}

void Food::Reset() {
    Goods::Reset();
    UseEverydayDefaults();
    hitTitles.push_back(_MyTitleEnum::food);
    // Put at the front, so mouths come before the other body parts in the list.
    hitCharaTitles.insert(hitCharaTitles.begin(), _MyTitleEnum::character_Mouth);
}

void Food::Check(Problems& problems) const {
    Goods::Check(problems);
    problems.RequireComponent<::FoodTitle>();
}

void Food::Start() {
    FoodTitle()->LookUpRecord();
    Goods::Start();
    if (const auto picture = GetInChildren<SpriteRenderer>()) startColor = picture->color;
}

void Food::SetCanDrag(bool canDrag) {
    Goods::SetCanDrag(canDrag);
    // A food that cannot be dragged also has its title switched off, and both come back together.
    FoodTitle()->SetEnabled(canDrag);
}

void Food::ToHitVesselOnDrag() {
    HitSth::HoverHandOrBin(this, hand_Tf);
}

void Food::ToHitAllVessel() {
    // The order matters: each step runs only if the one before it did not take the food.
    if (!HitSth::HitCharaVessel(this) && !ComplateFood()) HitVessel();
}

bool Food::ComplateFood() {
    if (!FoodTitle()->canComplate) return false;
    // The cut comes first: on a full shelf a tapped fruit, which has swollen, touches its neighbours.
    if (canClickCut && IsTap() && ClickCutFood()) return true;
    return HitSth::_CompoundFood(FoodTitle(), MyGlobal::Smoke_Food());
}

bool Food::ClickCutFood() {
    if (!FoodCompose::Instance()->CanCutFood({FoodTitle()})) return false;
    Puff(MyGlobal::Smoke_Food());
    // Taken out first, so the cut form falls afresh through HitVessel instead of inheriting the
    // place in the target.
    if (parentVessel) OutVessel(true);
    HitSth::CutFood(this)->HitVessel();
    return true;
}

void Food::EatFoodCall(Ref<Vessel> target) {
    if (FoodTitle()->foodType != FoodEnum::yaowan) return;
    if (const auto patient = target->Parent()->GetInChildren<IPillTaker>(Hidden::Include)) {
        static const std::vector<std::string> kPills = {"1", "2", "3", "4", "5", "6", "10", "11", "12", "13"};
        // A pill with another name, such as "7", is eaten without effect.
        if (Contains(kPills, FoodTitle()->foodName)) patient->EatYaoWan(FoodTitle()->foodName);
    }
}

void Food::BeSwallowedAt(Vec3 mouth) {
    SetCanDrag(false);
    // A move still under way would pull against the one to the mouth.
    KillMoves();
    MoveTo(mouth.xy(), kSwallowSeconds);
    ScaleTo({}, kSwallowSeconds).OnComplete(this, &Food::RebuildAndInVessel);
}

void Food::Puff(const Template& foodEffect) const {
    HitSth::CreateFoodEffect(foodEffect, {Bounds().Center(), kDragZ}, FoodTitle()->FoodColor());
}

void Food::RebuildAndInVessel() {
    // The list is emptied before the parts respawn, so no part is freed twice. Parts unpack their
    // own lists in turn: a dish made of cut food frees the cut piece, which frees the whole one.
    for (const Ref<::FoodTitle>& part : std::exchange(FoodTitle()->foodElem, {})) {
        if (const Ref<Food> food = part ? part->Get<Food>() : nullptr) food->RebuildAndInVessel();
    }
    if (parentVessel) parentVessel->GetOutVessel(this);
    Goods::RebuildAndInVessel();
}

void Food::RebuildReset() {
    onFoodRebuild.RaiseOnce(this);
    Goods::RebuildReset();
    // The food may still be hidden here, as CutFood leaves it, so hidden children must be searched
    // too.
    if (const auto picture = GetInChildren<SpriteRenderer>(Hidden::Include)) picture->color = startColor;
    object->SetActive(true);
}

void Food_CustomGrow::Describe(Fields& fields) {
    Food::Describe(fields);
    FIELDS(rebPointType, isDropAnim);
}

void Food_CustomGrow::Start() {
    Food::Start();
    const Vec2 foot = startPosL.xy(), middle = Parent()->ToLocal(Bounds().Center());
    switch (rebPointType) {
        // Mirrors the foot through the middle: a foot at height 1 and a middle at 3 give a top at
        // 5.
        case RebuildPointType::top: rebuildAnimPosL = 2 * middle - foot; break;
        case RebuildPointType::center: rebuildAnimPosL = middle; break;
        case RebuildPointType::down: rebuildAnimPosL = foot; break;
    }
}

void Food_CustomGrow::RebuildAndInVessel() {
    // An earlier growth must not go on moving and scaling the food beside the new one.
    growing_.Stop();
    RebuildReset();
    if (!canRebuild) return GameObjectPool::Instance()->MyDestory(object);

    const Ref<Vessel> home = GetInParent<Vessel>();
    if (home && home->Mytitle == _MyTitleEnum::trash) {
        HitVessel();
    } else if (home && home->CanInVessel(this)) {
        home->InVessel(this);
    } else if (home) {
        MyGroundLine::DropDown(this);
    }
    // It grows where that drop would have ended.
    CompleteMoves();
    KillTweens();
    growing_ = RunEvenHidden(RebuildAnim(home));
}

Routine Food_CustomGrow::RebuildAnim(Ref<Vessel> home) {
    const Vec2 place = object->LocalPosition().xy();
    SetCanDrag(false);
    if (home) home->SetVesselCanUse(false);
    object->SetLocalScale(0);
    // Starts at the growth point: with a foot at 1 and a middle at 3, a centred growth starts 2
    // above the place and slides back while it swells.
    object->SetLocalXY(place + rebuildAnimPosL - startPosL.xy());
    co_await Seconds(kDormantSeconds);

    // Not awaited, so it runs together with the scaling. With a drop it ends 0.5 above the place,
    // and the bounce covers the rest.
    MoveLocalTo(place + Vec2(0, isDropAnim ? kGrowHeight : 0), kGrowSeconds);
    co_await ScaleTo(startScale, kGrowSeconds);
    if (isDropAnim) co_await MoveLocalTo(place, kDropSeconds).Ease(OutBounce);

    // Food and target open again only once the food is at rest.
    SetCanDrag(true);
    if (home) home->SetVesselCanUse(true);
}

void Food_HeadEffect::Describe(Fields& fields) {
    Food::Describe(fields);
    FIELDS(effect);
}

void Food_HeadEffect::EatFoodCall(Ref<Vessel> target) {
    Food::EatFoodCall(target);
    const Ref<Component> eater = target->GetInParent<IJointedChara>().As<Component>();
    if (!eater) return;
    // The eater runs the timer and the effect is copied, so the delayed step does not depend on
    // the food, which is being swallowed meanwhile.
    eater->After(kHeadEffectAfterSeconds, [eater, effect = effect] {
        const Ref<Object> head = eater->Child("Head");
        if (head && effect)
            Spawn(effect, head->Position() + kHeadEffectOffset, head)->SetSiblingIndex(kHeadEffectSiblingIndex);
    });
}
