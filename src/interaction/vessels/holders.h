#pragma once

#include "interaction/vessel.h"

/// A place for one item, which takes on the angle and the scale of its landing point.
class Vessel_PRS : public Vessel {
public:
    void Reset() override { UseSinglePlaceDefaults(); }
    void Start() override;
};

/// Holds an item by its child "originPoint", as a peg holds a thing by its loop.
class CustomOriginVessel : public Vessel {
public:
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
};

/// The place under a machine's spout, which tells the machine when its cup is taken away.
class CoffeeCupVessel : public Vessel {
public:
    Event<bool> OpenFunc;

    void Start() override;
};
