#pragma once

#include "engine/engine.h"
#include "interaction/categories.h"

class Collider;
class Food;
class Food_Cut;
class FoodTitle;
class Goods;
class ICharaMouseVessel;
class MyTitle;
class StackFood_FoodItem;
class Vessel;

/// The hit tests and placements that all items and drop targets share. Searches go front-most first.
class HitSth {
public:
    // Landing (landing.cpp).

    /// The share of a bouncing fall at which the item first hits the ground.
    static constexpr float kFirstBounce = 0.3f;
    static float FallSeconds(float height) { return 0.5f * std::sqrt(height); }

    /// Where an item let go at `dropPos` comes to rest, in the target's own space.
    static Vec3 LandingPoint(Ref<Goods> inGoods, Vec3 dropPos, Ref<Vessel> myVessel);
    /// The same, and starts the landing unless the target's ease is `Unset`.
    static Vec3 _HitRock(Ref<Goods> inGoods, Vec3 dropPos, Ref<Vessel> myVessel);
    /// The world y at which a landing area holds something let go at `dragPos`.
    static float GreaterThan2Point(Vec3 dragPos, Ref<MyTitle> itemTitle);
    /// Falls, hops or glides to a local place, then raises the target's `onChildAddedFin`, if there is a target.
    static void DropAnim_Nomal(Ref<Goods> inGoods, Vec3 endPosLTemp, Ref<Vessel> parVessel);
    /// Gives a landed item its depth and, under a sorting group, its draw order: the lower, the further in front.
    static void SortingGoods(Ref<Vessel> myVessel, Vec3 endLocalPos, Ref<Goods> stuff_Goods);
    /// Drops an item that a body part has pushed out.
    static void LastTfReInVessel(Ref<Goods> lastTfGoods, Vec2 dropPos);
    /// A respawning item grows a little above its place; the first then lets it down.
    static void RebuildAnim(Ref<Goods> rebGoods, CallBack<> onRebuildComplate);
    static void RebuildAnim_JustScale(Ref<Goods> rebGoods, CallBack<> onRebuildComplate);

    // Body parts, bins and cups under a dragged item (hover.cpp).

    /// How near the middle of an item must come to a body part.
    static float hitCharaVesselDis(_MyTitleEnum bodyPart);
    /// Gives a released item to the first body part that takes it.
    static bool HitCharaVessel(Ref<Goods> inGoods);
    /// Gives an item to the nearer of this arm and the other.
    static void _HitHand(Ref<Object> target_Tf, Ref<Object> stuff);
    /// The hand that would take the item reaches for it, and is put in `target_Tf`.
    static void _HitHand_OnDrag(Ref<Goods> dragGoods, Ref<Object>& target_Tf);
    /// Targets of this category anywhere below the collider show their hover.
    static void _HitVessel_OnDrag(Ref<Collider> coll2D, _MyTitleEnum hitTitle);
    /// One frame of an everyday drag: a hand reaches out, or else the bin opens.
    static void HoverHandOrBin(Ref<Goods> dragGoods, Ref<Object>& hand_Tf);
    /// The mouth inside the collider (by default the food's own) that would take the food, if any.
    static Ref<ICharaMouseVessel> _HitMouth_OnDrag(Ref<FoodTitle> dragFoodTitle, Ref<Collider> coll2D = {});
    /// The colliders of all food of these kinds that overlaps `coll2D`.
    static std::vector<Ref<Collider>> _HitSthOnDrag(Ref<Collider> coll2D, const std::vector<FoodEnum>& foodTitle);

    // Food on food (food/cooking.cpp).

    /// Makes a dish of a released food and the one under it, or else cuts both and piles them up.
    static bool _CompoundFood(Ref<FoodTitle> foodTitle, const Template& foodEffect);
    /// Puts the cut form of a food in its place.
    static Ref<Food_Cut> CutFood(Ref<Food> food1);
    /// Adds a released layer to the stack under it.
    static bool _StackFood(Ref<StackFood_FoodItem> foodItem, const Template& foodEffect);
    /// A puff in the colour of a food.
    static void CreateFoodEffect(const Template& foodEffect, Vec3 pos, Color color);
};

/// Sorts components by depth, the nearest first.
template <class T>
std::vector<Ref<T>> FrontFirst(std::vector<Ref<T>> components) {
    std::erase(components, Ref<T>());
    std::ranges::stable_sort(components, {},
                             [](Ref<T> component) { return component.template As<Component>()->object->Position().z; });
    return components;
}
