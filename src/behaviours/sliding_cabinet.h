#pragma once

#include "interaction/touch_item.h"
#include "interaction/vessel.h"

/// A door that a finger pushes sideways between two marks. What lies behind it can be used once it is aside.
class TuiLaMen : public TouchItem {
public:
    Ref<Object> stuffPar;
    Ref<Object> minXTrans, maxTrans;
    bool isOpened = false;

    void Describe(Fields& fields) override;
    void Reset() override { canMove = true; }
    void Check(Problems& problems) const override;
    void Start() override;
    void DragMove() override;
    void ChangeOpenClose(bool open);

private:
    float initX = 0;
};

/// A compartment that shows its items only inside the cabinet's mask, and makes them sparkle as they come out.
class StuffVessel : public Vessel {
public:
    Template WhiteStart;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};
