#pragma once

#include "engine/math/color.h"
#include "engine/tween/tween_slot.h"
#include "interaction/vessel.h"

class Particles;
class SpriteRenderer;

/// A cooking pot: each food dropped in sinks away and respawns, and the soup takes that food's colour.
class ColorSoupVessel : public Vessel {
public:
    /// How long the soup takes to turn, and the food to sink, once it is in.
    static constexpr float kTurnDelay = 0.3f, kTurnSeconds = 1;

    /// The steam over the soup, which follows its colour.
    Ref<Particles> hotSmokePart;
    Ref<SpriteRenderer> soup_SR;
    /// Read by the spoon that dips into it.
    Color soupColor = Color::White();

    void Describe(Fields& fields) override;
    void Reset() override { Mytitle = _MyTitleEnum::food; }
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Cook(Ref<Goods> item);

    TweenSlot turning_;
};
