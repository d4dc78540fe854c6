#pragma once

#include "core/sound/sound.h"
#include "engine/engine.h"

class MyCollButton;
class Vessel;

/// A bath tub that fills with foam and runs its shower while someone sits in it. The shower head turns the water on
/// and off at a tap, bather or not.
class BathTub : public Component {
public:
    /// Whom it bathes; by default the target on the tub itself.
    Ref<Vessel> vessel;
    /// By default its descendants "Bubble" and "Waterdrops".
    Ref<Object> bubble_Part, water_Part;
    Ref<MyCollButton> pentou;
    /// The running water's sound, while it runs.
    SoundHandle sourceItem;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Loaded() override;
    void Start() override;
    void OnEnable() override;

    void WaterOn();
    void WaterOff();
    bool IsWaterOn() const { return water_Part->IsActive(); }
};
