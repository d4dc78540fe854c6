/*
 * Decides what happens when a food is released on other food: it becomes a dish, is cut and piled,
 * or joins a stack. FoodUnder collects the touched foods, the recipe book judges them in that
 * order, and Supersede puts the new form in the old one's place. The used foods are kept in the
 * new one's foodElem, from which Food::RebuildAndInVessel later respawns them. A true result tells
 * the caller that the drop is dealt with.
 */
#include "behaviours/effect.h"
#include "core/app/dont_destory.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/handling.h"
#include "engine/particles/particles.h"
#include "interaction/food/cut_food.h"
#include "interaction/food/recipe_book.h"
#include "interaction/food/stacks.h"
#include "interaction/hit_sth.h"

namespace {

constexpr float kMergeSeconds = 0.2f;

/// The other food that a released one touches, front-most first. What is held or has yet to regrow does not count.
std::vector<Ref<Food>> FoodUnder(Ref<Food> released) {
    std::vector<Ref<Food>> under;
    for (const auto& [kind, titles] : DontDestory::AllFoodTitleDic()) {
        for (const Ref<FoodTitle>& title : titles) {
            const Ref<Food> food = title->Get<Food>();
            if (!food || food->object->IsUnder(released->object) || food->touchOn) continue;
            if (food->Bounds().Width() > 0 && food->Bounds().Overlaps(released->Bounds())) under.push_back(food);
        }
    }
    return FrontFirst(std::move(under));
}

/// Makes a food that takes over the place of `old`, in the world and in its drop target.
Ref<Food> Supersede(Ref<Food> old, const Template& source) {
    const Ref<Food> made = Spawn(source, old->object->Position(), old->Parent())->Get<Food>();
    // A food with no recorded start scale would be made invisible by the next line.
    if (made->startScale == Vec3()) made->startScale = Vec3::All(1);
    made->object->SetLocalScale(made->startScale);
    made->wasInVessels.clear();
    made->SetThisSortingOrder(old->ThisSortingOrder());
    // Food::Start does this too, but the record is needed as soon as the food stands in for the
    // old one.
    made->FoodTitle()->LookUpRecord();
    // The drop target swaps the two in one step, so the new food does not have to be accepted as a
    // fresh drop.
    if (old->parentVessel) old->parentVessel->Substitute(old, made);

    // What was still falling, or bobbing, must not leave its successor in the air.
    if (old->IsSettling()) {
        old->KillMoves();
        made->OutVessel(true);
        made->HitVessel();
    }
    return made;
}

void Combine(Ref<Food> released, Ref<Food> below, const Template& dishTemplate, const Template& foodEffect) {
    PlaySound(Sound::compoundFood);
    // Read before the shrinking starts, because by the time the dish is made this food's scale is
    // zero.
    const Vec3 scale = below->object->LocalScale();
    for (const Ref<Food>& food : {released, below}) {
        food->SetCanDrag(false);
        food->Puff(foodEffect);
    }
    released->MoveTo(below->object->XY(), kMergeSeconds);
    below->ScaleTo({}, kMergeSeconds);
    // Both foods shrink for the same time, so the dish appears when neither can be seen any more.
    released->ScaleTo({}, kMergeSeconds).OnComplete(below, [=] {
        const Ref<Food> dish = Supersede(below, dishTemplate);
        dish->object->SetLocalScale(scale);
        // The ingredients still exist at scale zero; this list is what brings them back when the
        // dish respawns.
        dish->FoodTitle()->foodElem = {released->FoodTitle(), below->FoodTitle()};
    });
}

void CutAndPile(Ref<Food> released, Ref<Food> below, const Template& foodEffect) {
    PlaySound(Sound::compoundFood);
    const auto cut = [&](Ref<Food> food) {
        // Food that is already cut stays as it is, without a second puff.
        if (const Ref<Food_Cut> already = food.As<Food_Cut>()) return already;
        food->Puff(foodEffect);
        return HitSth::CutFood(food);
    };
    const Ref<Food_Cut> upper = cut(released), lower = cut(below);
    // The released piece goes on top if the lower one takes it.
    if (lower->pileVessel->CanInVessel(upper)) return lower->pileVessel->InVessel(upper);

    if (upper->pileVessel->CanInVessel(lower)) {
        // Otherwise the pile is built the other way up. The lower piece must leave its own target
        // before it goes onto the released one, which then drops and carries it along.
        lower->OutVessel(true);
        upper->pileVessel->InVessel(lower);
    }
    // This also runs when neither takes the other: the released piece simply drops, in its cut
    // form.
    upper->HitVessel();
}

}  // namespace

bool HitSth::_CompoundFood(Ref<FoodTitle> foodTitle, const Template& foodEffect) {
    const FoodCompose& book = *FoodCompose::Instance();
    const Ref<Food> released = foodTitle->Get<Food>();
    const std::vector<Ref<Food>> candidates = FoodUnder(released);

    // Recipes are tried on all candidates before any cutting, so a dish with a food further back
    // wins over a cut with the front one.
    for (const Ref<Food>& below : candidates) {
        if (!foodTitle->canComplate || !below->FoodTitle()->canComplate) continue;
        const FoodInfo* dish = book.CanComFood(foodTitle, below->FoodTitle());
        // A recipe without a template is passed over, since at() below needs the entry.
        if (!dish || !book.comFoodObjs.contains(dish->id)) continue;
        Combine(released, below, book.comFoodObjs.at(dish->id), foodEffect);
        return true;
    }
    for (Ref<Food> below : candidates) {
        if (const Ref<Food_Cut> pile = below.As<Food_Cut>()) {
            // Cut food on cut food is an ordinary drop.
            if (released.As<Food_Cut>()) continue;
            // The released food would land on the uppermost loose piece, so that is the one the
            // book must judge.
            below = pile->TopOfPile();
        }
        if (!book.CanCutFood({foodTitle, below->FoodTitle()})) continue;
        CutAndPile(released, below, foodEffect);
        return true;
    }
    return false;
}

Ref<Food_Cut> HitSth::CutFood(Ref<Food> food1) {
    // The food's id must have an entry here. CutAndPile and Food::ClickCutFood come here only
    // after CanCutFood has agreed.
    const Template& source = FoodCompose::Instance()->cutFoodObjs.at(food1->FoodTitle()->foodInfo.id);
    const Ref<Food> cut = Supersede(food1, source);
    cut->FoodTitle()->foodElem = {food1->FoodTitle()};
    food1->SetCanDrag(false);
    // The whole food is hidden, not destroyed, and RebuildReset shows it again.
    food1->object->SetActive(false);
    return cut.As<Food_Cut>();
}

bool HitSth::_StackFood(Ref<StackFood_FoodItem> foodItem, const Template& foodEffect) {
    // Food that is no stack target does not block the search, and only the front-most stack gets
    // the item.
    for (const Ref<Food>& below : FoodUnder(foodItem)) {
        if (const auto stack = below.As<StackFood_StackTarget>()) {
            stack->ToStack(foodItem, foodEffect);
            return true;
        }
    }
    return false;
}

void HitSth::CreateFoodEffect(const Template& foodEffect, Vec3 pos, Color color) {
    const Ref<Object> puff = Spawn(foodEffect, pos, MyGlobal::Instance()->ActiveScene_Tf());
    const Ref<Particles> particles = puff ? puff->Get<Particles>() : nullptr;
    if (!particles) return;
    // The usual colour is kept aside and put back on collection, so a puff that is used again does
    // not start with this food's colour.
    const Color usual = std::exchange(particles->startColor, color);
    if (const Ref<Effect> effect = puff->Get<Effect>()) {
        effect->onCollect.Add(particles, [particles, usual] { particles->startColor = usual; });
    }
}
