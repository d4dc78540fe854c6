/*
 * Keeps at most one of the joined brushes chosen and sets up the canvas to match it.
 */
#include "behaviours/painting/painter.h"

#include "behaviours/painting/brushes.h"
#include "behaviours/painting/paint_canvas.h"

REGISTER(Painter, .role = Role::Base);
REGISTER(MyPainter);
REGISTER(MyPainter_SR);
REGISTER(MyPaint_Line);
REGISTER(DR_MyPaint_Line);

void Painter::Check(Problems& problems) const {
    problems.Require(bool(GetInChildren<PaintCanvas>(Hidden::Include)), "needs a canvas on or below it");
}

Ref<PaintCanvas> Painter::Paint() {
    if (!_paint) _paint = GetInChildren<PaintCanvas>();
    return _paint;
}

void Painter::ChooseBrush(Ref<PaintBrush> choosedBrush, bool canPaint) {
    // Putting them all down first means the previous brush need not be remembered.
    for (const Ref<PaintBrush>& brush : brushes) brush->SetChoose(false);
    Paint()->canDraw = canPaint;
    // The canvas keeps its last size and colour here, but accepts no new stroke.
    if (!canPaint) return;
    choosedBrush->SetChoose(true);
    Paint()->brushSize = choosedBrush->brushSize;
    Paint()->choosedColor = choosedBrush->color;
}
