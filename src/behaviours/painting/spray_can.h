#pragma once

#include "interaction/toys.h"

class PenQiTool;

/// A spray can: while it is held its child "DrawPoint" sprays, and when let go it jumps back to its holder.
class PenQiBrushToy : public Toys {
public:
    Ref<Object> InitParent;
    Color color;
    /// The radius of the spray.
    float brushSize = 0.5f;
    std::vector<Ref<PenQiTool>> carPaniter;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnTouchDrag() override;
    void MouseUp() override;

private:
    void BeginSpraying();
    void EndSpraying();

    Ref<Object> drawPoint;
    /// Where it rests on its holder, as the template places it.
    Vec3 restPlace;
};
