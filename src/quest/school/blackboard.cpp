/*
 * Drives the playthings around a blackboard: chalks that share one marker, a sponge, and drawings
 * that play a clip at a tap. The sponge does no drawing itself: its touch handlers choose its
 * brush at the painter and pass press, drag and release on to the board as a stroke. The press has
 * to come first, since it puts the brush in hand, and the release gives it back.
 */
#include "quest/school/blackboard.h"

#include "behaviours/painting/line_canvas.h"
#include "core/sound/sound.h"
#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"

REGISTER(Sc_MyPaintLine);
REGISTER(Sc_BrushLine);
REGISTER(Sc_Eraser);
REGISTER(Sc_PaintAnim);

namespace {

constexpr float kHomeSeconds = 0.5f;

}  // namespace

void Sc_MyPaintLine::Describe(Fields& fields) {
    MyPaint_Line::Describe(fields);
    FIELDS(hintBrushTf, hintBrushTfPosL);
}

void Sc_MyPaintLine::Check(Problems& problems) const {
    MyPaint_Line::Check(problems);
    REQUIRE_FIELDS(hintBrushTf);
}

void Sc_BrushLine::Start() {
    // Found before the base starts, because SetChoose reads it without a check.
    scPaint = myPainter ? myPainter->Get<Sc_MyPaintLine>() : GetInParent<Sc_MyPaintLine>();
    Brush_Line::Start();
}

void Sc_BrushLine::SetChoose(bool choosed) {
    isChoosed = choosed;
    const Ref<Object> marker = scPaint->hintBrushTf;
    // The painter's chalks share one marker, so the old chalk must be let go before the new one is
    // chosen; the other way round, its SetChoose(false) would hide the marker just placed.
    if (choosed) {
        marker->SetParent(object);
        marker->SetLocalPosition(scPaint->hintBrushTfPosL);
    }
    SetActive(marker, choosed);
}

void Sc_Eraser::Start() {
    Toys::Start();
    brush = Get<Brush_Line>();
    MyOnTouchDown.Add(this, &Sc_Eraser::TakeUp);
    MyOnTouchUp.Add(this, &Sc_Eraser::PutDown);
}

Ref<Paint_LineRenderer> Sc_Eraser::Board() const {
    return brush->myPainter->Paint().As<Paint_LineRenderer>();
}

void Sc_Eraser::TakeUp() {
    brush->isChoosed = true;
    // The brush is in hand before the board hears the press, so the stroke starts with it. PutDown
    // runs the other way round and ends the stroke first.
    brush->myPainter->ChooseBrush(brush, true);
    Board()->OnMouseDown();
}

void Sc_Eraser::OnTouchDrag() {
    Toys::OnTouchDrag();
    Board()->OnMouseDrag();
}

void Sc_Eraser::PutDown() {
    Board()->OnMouseUp();
    brush->isChoosed = false;
    brush->myPainter->ChooseBrush(brush, false);
}

void Sc_Eraser::ToHitAllVessel() {
    // It is never put into anything: it slides back to its place on the ledge, in front of the board's strokes again
    // (letting go put it at the room's order, which lies behind them).
    object->SetParent(startParent);
    SetThisSortingOrder(startSortingOrder);
    KillMoves();
    MoveLocalTo(startPosL, kHomeSeconds);
}

void Sc_PaintAnim::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(animName, soundType);
}

void Sc_PaintAnim::Check(Problems& problems) const {
    REQUIRE_FIELDS(animName);
    if (const Ref<Rig> rig = Get<Rig>()) rig->RequireClips(problems, {animName});
}

void Sc_PaintAnim::Start() {
    MyCollButton::Start();
    UAC = Get<Rig>();
    OnMouseClick.Add(this, &Sc_PaintAnim::Play);
    UAC->onComplete.Add(this, &Sc_PaintAnim::Ended);
}

void Sc_PaintAnim::Play() {
    UAC->Play(animName).Times(1);
    canClick = false;
    PlaySound(soundType);
}

void Sc_PaintAnim::Ended(const std::string& clip) {
    // The rig may report other clips too; only this drawing's own clip opens it to taps again.
    if (clip != animName) return;
    // Back to its first frame, and still, until the next tap.
    UAC->Play(animName).Speed(0);
    canClick = true;
}
