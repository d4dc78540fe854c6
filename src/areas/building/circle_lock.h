#pragma once

#include "quest/tool_gates.h"

class MyCollButton;

/// A dial on the train's tail car, a gate of the magic tools: it shows its circle once it has taken its tool, and
/// every tap turns the circle a step until it stands upright.
class ST_CircleVessel : public LToVessel {
public:
    /// Each tap turns it this far, clockwise.
    static constexpr float kStepDegrees = 30;

    bool isCorrect = false;
    bool vesselCanUse = true;
    /// It has come upright.
    Event<> onCorrect;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    bool CanInVessel(Ref<Goods> inGoods) override;
    void SetVesselCanUse(bool canUse) override { vesselCanUse = canUse; }
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

    Ref<Object> Circle() const { return circle; }

private:
    void ShowCircle(bool shown);
    void Landed(Ref<Goods> tool);
    void Turn();
    void TurnEnded();

    Ref<Object> circle;
    Ref<MyCollButton> button;
    bool turnFinished = true;
};
