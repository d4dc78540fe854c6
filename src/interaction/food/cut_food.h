#pragma once

#include "interaction/food/food.h"
#include "interaction/vessel.h"

/// The cut form of a food, which another cut food can lie on.
class Food_Cut : public Food {
public:
    /// The drop target on top of it.
    Ref<Vessel> pileVessel;

    /// Whether this food is cut, and lies on or under another.
    static bool IsPile(Ref<Component> food);

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    bool ComplateFood() override { return !isPile() && Food::ComplateFood(); }
    bool ClickCutFood() override { return false; }
    /// Whatever lies on it respawns first.
    void RebuildAndInVessel() override;

    bool isPile() const { return parPileVesel() || pileVessel->itemCount > 0; }
    /// The pile target of the food that it lies on, if any.
    Ref<Vessel> parPileVesel() const;
    /// The uppermost piece of its pile that is still loose; itself when nothing lies on it.
    Ref<Food_Cut> TopOfPile() const;
};
