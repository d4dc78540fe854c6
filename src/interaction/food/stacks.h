#pragma once

#include "interaction/food/food.h"
#include "interaction/vessel.h"

class Food_Cut;

/// The inside of a burger: every cut food put in stays there, under the top of the bun.
class PileVessel_Ham : public Vessel {
public:
    /// The height of the next piece, and how much each adds.
    float nextFoodY = 0;
    float stackMoveY = 0.1f;
    /// The part that stays on top, if any.
    Ref<Object> foodUpItem;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Awake() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

    void StackFood(Ref<Food_Cut> inFoodCut);

private:
    void Unstack(Ref<Goods> piece);
    void Grow(float height);

    Ref<Food_Cut> hamFoodCut;
    int nowStackCount = 0;
    float startNextFoodY = 0, foodUpStartLocalY = 0;
};

/// A layer, such as a pancake. Dropped on a stack it leaves its picture there, and respawns.
class StackFood_FoodItem : public Food {
public:
    Sprite stackedFoodSpr;
    /// The height that it adds.
    float stackedMoveY = 0.2f;

    void Describe(Fields& fields) override;
    bool ComplateFood() override;
};

/// A food that layers are stacked on, under its child "UpFood".
class StackFood_StackTarget : public Food {
public:
    /// The height of the next layer.
    float nextFoodY = 0;
    int nowStackCount = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void RebuildAndInVessel() override;

    void ToStack(Ref<StackFood_FoodItem> foodItem, const Template& foodEffect);

private:
    void Grow(float height);

    Ref<Object> top_, layers_;
    float startNextFoodY = 0, topStartY_ = 0;
};
