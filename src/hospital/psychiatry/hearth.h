#pragma once

#include "interaction/vessel.h"

class Particles;
class Rig;

/// A hearth: whatever is dropped on the fire burns away and respawns, and the fire flares up once.
class FireplaceVessel : public Vessel {
public:
    static constexpr float kBurnSeconds = 1, kFlareFadeIn = 0.2f;
    /// Sparks a second while the fire flares and while it burns quietly.
    static constexpr float kFlaringSparks = 8, kQuietSparks = 2;
    static constexpr std::string_view kIdle = "hd", kFlare = "dj";

    /// The flames; by default the first rig below.
    Ref<Rig> fireUAC;
    /// The sparks; by default those of the descendant "fire".
    Ref<Particles> firePart;
    /// True when something burns, false when the flare is over.
    Event<bool> ChangeFire;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Burn(Ref<Goods> item);
    void Settle(const std::string& clip);
};
