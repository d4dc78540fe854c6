#pragma once

#include "interaction/vessel.h"

/// A big animal's open mouth: food dropped into it is gulped down, and comes back where it came from, as from the bin.
class HW_AnimalMouth : public Vessel {
public:
    static constexpr float kGulpSeconds = 0.2f;

    void Reset() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
};

/// Marks the big cup: a drop target that holds what is put in it, and does nothing more.
class HW_Cup : public Component {};
