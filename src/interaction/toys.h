#pragma once

#include "interaction/goods.h"

/// An everyday plaything: hands reach for it, the bin opens under it, and it grows back when thrown away.
class Toys : public Goods {
public:
    /// Its tilt in degrees while it is held.
    float DragRotateZ = 0;
    /// The hand that reaches for it, if any.
    Ref<Object> hand_Tf;

    void Describe(Fields& fields) override;
    void Reset() override;
    void MouseDown() override;
    void OnTouchDrag() override { ToHitVesselOnDrag(); }

    virtual void ToHitVesselOnDrag();
};
