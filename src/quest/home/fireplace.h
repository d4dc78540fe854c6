#pragma once

#include "core/sound/sound.h"
#include "interaction/vessel.h"

class Particles;

/// The magic fireplace: a tap puts its fire out or lights it in a new colour, and whatever is dropped in burns away,
/// turning the flames another colour and making them flare up for a while.
class Ho_FirePlaceVessel : public Vessel {
public:
    static constexpr float kBurnSeconds = 1, kFlareSeconds = 5;
    /// A new flame colour lies at least this far round the colour wheel from the last, unless every draw fell close.
    static constexpr float kNearestHue = 0.2f;
    static constexpr int kHueDraws = 21;
    static constexpr float kFlameSaturation = 0.75f, kFlameValue = 1;

    /// How the fire burns while it flares up.
    float ps_simSpeed = 1, ps_rateOverTime = 0, ps_radius = 0;
    /// The fire's crackle, looping at the fireplace; none keeps it silent.
    SoundType soundType = kNoSound;
    Ref<Particles> part;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnEnable() override;
    void Start() override;

    bool IsFire() const { return isFire; }
    void RandomFireColor();

private:
    void Switch();
    void Burn(Ref<Goods> item);
    void ChangePartSimu();
    void StartSound();

    float startSimSpeed = 1, startRate = 0, startRadius = 0;
    RoutineHandle changePartCoro;
    bool isFire = true;
    /// A room switch silences every effect, so a handle that no longer plays `soundType` counts as none.
    SoundHandle sourceItem;
};
