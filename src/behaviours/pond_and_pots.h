#pragma once

#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "interaction/vessel.h"

class MyCollButton;

/// Three pots in which a new flower blooms whenever one is picked.
class FlowerCreate : public Component {
public:
    Ref<Vessel> FlowerVessel_1, FlowerVessel_2, FlowerVessel_3;
    /// A toy whose first child has a rig with the clip "kaihua".
    Template CreateObj;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Regrow(Ref<Vessel> pot);
};

/// A lily pad whose ripple, its child "HeYeCircle", pulses while something stands on it or after a tap.
class HeYeCtrl : public Vessel {
public:
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Tapped();
    void CircleTween();
    void ResumeScale();

    Ref<Object> HeYeCircle;
    Ref<MyCollButton> curBtn;
    Vec3 initScale;
    TweenSlot CircleAction;
    /// Pulsing because of a tap.
    bool isPlaying = false;
};
