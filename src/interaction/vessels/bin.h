#pragma once

#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "interaction/vessel.h"

/// The bin. Its lid lifts under a dragged item; what is dropped in shrinks away at child 0 and respawns.
class Trash : public Vessel {
public:
    /// The lid; by default the child "Gaizi", if there is one.
    Ref<Object> gaizi;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Start() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    void InHitSth_Drag() override;
    void RemoveHitSth_Drag() override { MoveLid(0); }

private:
    Tween MoveLid(float lift);

    float gaiziStartLPosY = 0;
    TweenSlot lidTween_;
};
