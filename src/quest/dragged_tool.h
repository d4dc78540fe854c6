#pragma once

#include "core/enums.h"
#include "interaction/goods.h"

/// A magic tool dragged out of the tool bar into the room. It goes into whatever gate of its titles it is let go on,
/// whether or not that is full, and otherwise flies back into the bar.
class ToyCollect : public Goods {
public:
    LToolsEnum lToolsEnum = LToolsEnum::none;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;

    /// Takes on the picture of a tool, with a collider that stands on the object's origin.
    void ChangeMyTools(LToolsEnum toolsEnum);

    void DragMove() override;
    void MouseDown() override;
    void MouseUp() override;
    using Goods::HitVessel;
    void HitVessel(Vec2 rayOrigin) override;
    /// The gate that a drop at this point would go into; empty when the tool would fly back.
    Ref<Vessel> ChooseTarget(Vec2 point) const;

private:
    void FlyBack();

    Ref<Collider> boxCollider;
};
