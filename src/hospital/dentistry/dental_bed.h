#pragma once

#include "interaction/tap_target.h"

/// The dental bed, which rises on its spring at a tap on its pedal and sinks again at the next.
class YaBedCtrl : public Component {
public:
    static constexpr float kMoveSeconds = 1;
    static constexpr float kSpringRaised = 1, kSpringLowered = 0.5f;

    Ref<MyCollButton> ClickArea;
    /// The bed that moves, and its local heights: at the start and raised.
    Ref<Object> Bed;
    float BedInitY = 0, BedTargetY = 0;
    Ref<Object> TanHuang;
    /// The bed's drop target, which moves with it.
    Ref<Object> BedVessel;
    float BedVesselInitY = 0, BedVesselTargetY = 0;
    bool isOpen = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Toggle();
};
