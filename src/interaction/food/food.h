#pragma once

#include "interaction/food/food_title.h"
#include "interaction/goods.h"

class Food;
using OnFoodRebuild = Event<Ref<Food>>;

/// Anything that can be eaten. Dropped on other food it may make a dish, and a tap may cut it.
class Food : public Goods {
public:
    bool canClickCut = true;
    /// Raised as it is reset for a respawn, after which its listeners are forgotten.
    OnFoodRebuild onFoodRebuild;
    /// The hand that reaches for it, if any.
    Ref<Object> hand_Tf;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnTouchDrag() override { ToHitVesselOnDrag(); }
    /// Food that cannot be dragged is not found by the hit tests either.
    void SetCanDrag(bool canDrag) override;
    void ToHitAllVessel() override;
    /// What it was made of respawns too.
    void RebuildAndInVessel() override;
    void RebuildReset() override;

    virtual void ToHitVesselOnDrag();
    /// Cooks or cuts it on release; false when nothing came of that.
    virtual bool ComplateFood();
    virtual bool ClickCutFood();
    /// The mouth `target` has begun to eat it.
    virtual void EatFoodCall(Ref<Vessel> target);

    Ref<::FoodTitle> FoodTitle() const { return Get<::FoodTitle>(); }
    /// Flies to a point in the world, shrinking away, and respawns.
    void BeSwallowedAt(Vec3 mouth);
    /// A puff in its own colour.
    void Puff(const Template& foodEffect) const;

private:
    Color startColor;
};

/// A fruit that grows again where it hung.
class Food_CustomGrow : public Food {
public:
    /// The end of the fruit that it grows out of.
    NESTED_ENUM(RebuildPointType, top, center, down);

    RebuildPointType rebPointType = RebuildPointType::down;
    /// Grows a little above its place, and drops.
    bool isDropAnim = true;

    void Describe(Fields& fields) override;
    void Start() override;
    void RebuildAndInVessel() override;

private:
    Routine RebuildAnim(Ref<Vessel> home);

    Vec2 rebuildAnimPosL;
    RoutineHandle growing_;
};

/// Food that shows on the eater's head.
class Food_HeadEffect : public Food {
public:
    Template effect;

    void Describe(Fields& fields) override;
    void EatFoodCall(Ref<Vessel> target) override;
};
