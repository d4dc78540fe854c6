#pragma once

#include "interaction/food/food.h"

class Character;

/// A potion that hides the drinker's head and limbs for a while, with a shimmer on it.
class Ho_InvisPot : public Food {
public:
    static constexpr float kFadesAfter = 0.5f, kUnseenSeconds = 3, kShimmerLingers = 4;

    /// The shimmer shown on the unseen character.
    Template effect;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void EatFoodCall(Ref<Vessel> target) override;

private:
    void Vanish(Ref<Character> eater);
};
