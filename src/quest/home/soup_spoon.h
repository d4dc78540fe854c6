#pragma once

#include "interaction/food/cup.h"
#include "interaction/vessel.h"

class Collider;
class ColorSoupVessel;

/// A spoon that fills with soup from the pot and feeds it to characters.
class Ho_Spoon : public Cup {
public:
    /// How long the bowl must stay over the soup to fill.
    static constexpr float kDipSeconds = 0.3f;
    static constexpr std::string_view kSoup = "soup";

    /// The kind of food marker that the pots carry.
    FoodEnum guoFoodEnum = FoodEnum::soup;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void MouseDown() override;
    void MouseUp() override;
    void ToHitVesselOnDrag() override;

    /// The bowl, the spoon's first child.
    Ref<Collider> ToHitColl2D() const;
    /// The soup in the bowl.
    Ref<SpriteRenderer> SoupSR() const;
    /// Fills the bowl with soup of this colour.
    void FillWithSoup(Color colour);

private:
    Routine AddWater();
    void StartDipping();

    RoutineHandle dipping_;
    /// A spoon that has dipped once dips again only from its next pick-up.
    bool hasDipped_ = false;
};

/// The spoon's rest on the soup pot: a spoon laid there fills with the pot's soup and follows its colour.
class Ho_GuoVessel : public Vessel {
public:
    void Start() override;

private:
    Ref<Ho_Spoon> LyingSpoon() const;

    Ref<ColorSoupVessel> pot_;
};
