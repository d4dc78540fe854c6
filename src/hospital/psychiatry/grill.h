#pragma once

#include "core/sound/sound.h"
#include "interaction/vessel.h"

class Food;

/// A grill that food is laid on: it turns on its side, steams until it respawns, and sizzles while any lies there.
class BarbecueVessel : public Vessel {
public:
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kSideAngle = 90;

    SoundType soundType = kNoSound;

    void Describe(Fields& fields) override;
    void Reset() override { Mytitle = _MyTitleEnum::food; }
    void Start() override;

private:
    void LayOn(Ref<Goods> item);
    void TakeOff(Ref<Goods> item);
    void Steam(Ref<Food> food) const;

    /// The sizzle. A room switch silences it, so a handle that no longer plays `soundType` counts as none.
    SoundHandle sourceItem;
};
