#pragma once

#include "engine/engine.h"
#include "interaction/categories.h"

class Goods;

/// One record of the recipe book. With `cid1` and `cid2` it is also the recipe that makes this food of those two.
struct FoodInfo {
    static constexpr int kNone = -1;

    int id = kNone;
    std::string name;
    int cid1 = kNone, cid2 = kNone;
    /// The templates of the finished dish, and of the cut form; either may be missing.
    std::string pic, pic2;
    /// Not 0 when the food can be cut and piled.
    int stack = 0;
    std::string color;
    /// Carried for the book's sake; no rule reads them.
    int state = 0, proc = 0, csy = 0, foodType = 0;

    void Describe(Fields& fields);
    /// Black when `color` cannot be read.
    Color GetColor() const;
};

/// Says what food, drink or thing to pour on its object is. The hit tests find it by kind while it is enabled.
class FoodTitle : public Component {
public:
    FoodEnum foodType = FoodEnum::other;
    /// Takes part in recipes and cutting, with the record that bears its `foodName`.
    bool canComplate = false;
    std::string foodName;
    FoodInfo foodInfo;
    /// What it was made of, which comes back when it is used up.
    std::vector<Ref<FoodTitle>> foodElem;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Goods> FoodGoods() const;
    /// The template's colour, or else the record's.
    Color FoodColor() const { return _foodColor == Color::Black() ? foodInfo.GetColor() : _foodColor; }
    /// Takes its record from the recipe book, if it cooks.
    void LookUpRecord();

private:
    Color _foodColor = Color::Black();
};
