#pragma once

#include "interaction/vessel.h"

class DragMoveObj;

/// A swim ring: let go over a baby, it slips onto it, taking the baby out of wherever it lay.
class Er_YouYongQuan : public Vessel {
public:
    static constexpr float kSlipOnSeconds = 0.4f;
    /// How far a cot is pushed aside when its baby is taken.
    static constexpr float kPushAside = 1;

    void Check(Problems& problems) const override;
    void Start() override;

private:
    void LetGo();
    void SlipOn(Ref<Goods> baby);
    static void ShowClothes(Ref<Goods> baby, bool shown);
};
