/*
 * Lets a dragged can spray on several layers at once. Touching down hands them the colour and size
 * and starts a stroke at the can's DrawPoint, dragging continues it from there, and letting go
 * ends it.
 */
#include "behaviours/painting/spray_can.h"

#include "behaviours/painting/spray_layer.h"

REGISTER(PenQiBrushToy);

void PenQiBrushToy::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(InitParent, color, brushSize, carPaniter);
}

void PenQiBrushToy::Check(Problems& problems) const {
    Toys::Check(problems);
    problems.RequireChildren({"DrawPoint"});
    problems.Require(bool(InitParent), "needs an InitParent to return to");
}

void PenQiBrushToy::Start() {
    Toys::Start();
    drawPoint = Child("DrawPoint");
    restPlace = object->LocalPosition();
    MyOnTouchDown.Add(this, &PenQiBrushToy::BeginSpraying);
    MyOnTouchUp.Add(this, &PenQiBrushToy::EndSpraying);
}

void PenQiBrushToy::BeginSpraying() {
    for (const Ref<PenQiTool>& layer : carPaniter) {
        // Colour and size are set before the stroke starts, so that it begins with this can's own.
        layer->choosedColor = color;
        layer->brushSize = brushSize;
        layer->MouseDownFun(drawPoint->XY());
    }
}

void PenQiBrushToy::OnTouchDrag() {
    ToHitVesselOnDrag();
    for (const Ref<PenQiTool>& layer : carPaniter) layer->MouseDragFun(drawPoint->XY());
}

void PenQiBrushToy::EndSpraying() {
    for (const Ref<PenQiTool>& layer : carPaniter) layer->MouseUpFun();
}

void PenQiBrushToy::MouseUp() {
    Settle(startScale);
    // The parent comes first, because the resting place is a local position and would otherwise be
    // taken relative to the old parent.
    object->SetParent(InitParent);
    object->SetLocalPosition(restPlace);
}
