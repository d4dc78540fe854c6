#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "interaction/tap_target.h"
#include "interaction/vessel.h"

/// The inside of the bubble chamber, where a character or a toy floats.
class Wxs_Vessel : public Vessel {};

/// A glass chamber in which whatever is put in floats in a bubble, bobbing, while buttons change the liquid's colour.
class Wxs_ColorCtrl : public Component {
public:
    /// At most one is shown.
    std::vector<Ref<Object>> Colors;
    /// One for each colour, in the same order.
    std::vector<Ref<MyCollButton>> ColorBtns;
    Ref<Wxs_Vessel> VesselArea;
    /// Drawn round the floating item.
    Ref<Object> Bubble;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The floating character has turned into a ghost: it stops, and its bubble bursts.
    void RemoveAction();

private:
    void ShowColor(int index);
    void PutIn(Ref<Goods> item);
    void TakeOut(Ref<Goods> item);
    void StartFloat(Ref<Goods> item);
    void Bob(Ref<Goods> item);
    void SetAreaOpen(bool open) const;

    int CurIndex = -1;
    Tween VesselTween;
    RoutineHandle curCor;
};
