/*
 * Runs the frame of a stroke: pressing locks the room's scrolling, starts a looping sound and
 * calls BeginStroke, dragging calls ContinueStroke, and letting go undoes the lock and the sound.
 * The `pressed` flag ties these together.
 */
#include "behaviours/painting/paint_canvas.h"

#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"

REGISTER(PaintCanvas, .role = Role::Base);

void PaintCanvas::Describe(Fields& fields) {
    FIELDS(canDraw, brushSize, choosedColor, sounds);
}

SoundType PaintCanvas::StrokeSound() const {
    return sounds.empty() ? kNoSound : Random::Pick(sounds);
}

void PaintCanvas::OnMouseDown() {
    if (!canDraw) return;
    pressed = true;
    MoveCam::Instance()->SetCanUse(false);
    sourceItem.Stop();
    sourceItem = LoopSound(StrokeSound());
    BeginStroke();
}

void PaintCanvas::OnMouseDrag() {
    if (pressed && canDraw) ContinueStroke();
}

// Whatever has become of `canDraw`: a second finger may have put the brush down meanwhile.
void PaintCanvas::OnMouseUp() {
    // Without a stroke under way, as when an idle canvas is disabled, this leaves scrolling alone.
    if (!std::exchange(pressed, false)) return;
    sourceItem.Stop();
    if (const Ref<MoveCam> scrolling = MoveCam::Existing()) scrolling->canUse = true;
}

Vec2 RoomPointAt(Vec2 screenPosition) {
    return SceneProperty::Instance()->MainCam()->ScreenToWorld(screenPosition);
}
