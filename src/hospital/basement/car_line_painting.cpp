/*
 * Turns the dragging of a brush into coloured lines. ChooseBrush on the station sets whether the
 * canvas may draw and in which colour; OnBrushDrag then starts or extends a line, and OnBrushExit
 * closes it. The member ren is the line under way, and its being empty is what makes the next drag
 * start a new one.
 */
#include "hospital/basement/car_line_painting.h"

#include "behaviours/painting/stroke_recorder.h"
#include "core/camera/move_cam.h"
#include "hospital/basement/car_paint.h"

// Nothing in the basement drives the line painting yet, so no template places it.
REGISTER(Car_MyPainters, .role = Role::AddedAtRunTime);
REGISTER(Car_Paint_LineRenderer, .role = Role::AddedAtRunTime);
REGISTER(Car_MyPaint_Line, .role = Role::AddedAtRunTime);

namespace {

constexpr float kShortestStep = 0.01f;

}  // namespace

void Car_MyPainters::Describe(Fields& fields) {
    FIELDS(myPainters);
}

void Car_Paint_LineRenderer::OnDisable() {
    DR_Paint_LineRenderer::OnDisable();
    // A canvas hidden in the middle of a stroke gets no further drag, so its looping sound is
    // stopped here.
    drawing_.Stop();
}

void Car_Paint_LineRenderer::OnBrushDrag(Vec2 touchBrushPos) {
    if (!canDraw) return;
    const Vec2 point = GetBrushPos(touchBrushPos);
    if (ren) {
        // The recorder gets a point only when the line really grew, so tiny movements are left out
        // of both. It takes the screen position, while the line takes the room point.
        if (Extend(point, kShortestStep)) recognize->AddPoint(touchBrushPos);
        return;
    }
    // The camera must not follow the finger while it draws; OnBrushExit gives it back.
    MoveCam::Instance()->SetCanUse(false);
    drawing_.Stop();
    drawing_ = LoopSound(StrokeSound());
    CreateANewLine(point);
    recognize->AddStrokeId();
}

void Car_Paint_LineRenderer::OnBrushExit() {
    drawing_.Stop();
    if (!canDraw) return;
    MoveCam::Instance()->canUse = true;
    ren = nullptr;
}

void Car_MyPaint_Line::Describe(Fields& fields) {
    FIELDS(brushes);
}

void Car_MyPaint_Line::Check(Problems& problems) const {
    problems.Require(bool(GetInChildren<Car_Paint_LineRenderer>(Hidden::Include)), "needs a canvas on or below it");
}

Ref<Car_Paint_LineRenderer> Car_MyPaint_Line::Paint() {
    // Found once and kept, even if hidden. ChooseBrush uses the result untested, relying on the
    // canvas that Check asks for.
    if (!paint_) paint_ = GetInChildren<Car_Paint_LineRenderer>(Hidden::Include);
    return paint_;
}

void Car_MyPaint_Line::ChooseBrush(Ref<Car_Brush_Line> brush, bool canPaint) {
    for (const Ref<Car_Brush_Line>& each : brushes) each->SetChoose(false);
    Paint()->canDraw = canPaint;
    // Without canPaint every button stays down, the canvas keeps its old colour, and the brush
    // argument is not touched.
    if (!canPaint) return;
    brush->SetChoose(true);
    Paint()->choosedColor = brush->color;
}
