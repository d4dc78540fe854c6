#pragma once

#include "characters/body/body_part.h"
#include "interaction/toys.h"

/// A figure's back, which wears one pair of wings.
class CharaWingVessel : public BodyPart {
public:
    void Reset() override;
    void Start() override;
    bool CanInVessel(Ref<Goods> inGoods) override { return IsOpen() && IsCoveredBy(inGoods->Bounds()); }
    void PutInVessel(Ref<Goods> inGoods) override { InWing(inGoods); }

    void InWing(Ref<Goods> inGoods);
};

/// A pair of wings. Its child "Point" goes between the shoulder blades.
class CharaWing : public Toys {
public:
    void Reset() override;
    void Check(Problems& problems) const override;
};
