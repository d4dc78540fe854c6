/*
 * Turns the phase of the current pointer, once per `Update`, into a call on the handlers of the
 * object that was under it when it came down. The hit test runs on `Began` alone and its result
 * stays in `pressed_`, so the later phases reach the same object even after the pointer has slid
 * off it.
 */
#include "engine/input/pointer_press.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/graphics/camera.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"

Ref<Object> PointerPress::ObjectAt(Vec2 pixel) {
    const Ref<Camera> camera = Camera::Main();
    // The interface comes first, as it does for every other touch of the room.
    if (!camera || !camera->PixelRect().Contains(pixel) || Ui::KeepsTouch(pixel)) return {};
    // Colliders without a handler are passed over, so they do not block one later in the list.
    for (const Ref<Collider>& hit : Physics::AtPoint(camera->ScreenToWorld(pixel))) {
        if (hit->Get<PointerHandler>()) return hit->object;
    }
    return {};
}

void PointerPress::Update() {
    const std::optional<Touch>& pointer = PerRun<InputSystem>().Pointer();
    if (!pointer) return;
    switch (pointer->phase) {
        // An empty result is stored too, so a press on nothing silences the drags and the release
        // that follow.
        case TouchPhase::Began: pressed_ = ObjectAt(pointer->position); return Tell(&PointerHandler::OnMouseDown);
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return Tell(&PointerHandler::OnMouseDrag);
        case TouchPhase::Ended: return Tell(&PointerHandler::OnMouseUp);
        case TouchPhase::Canceled: return Tell(&PointerHandler::OnMouseCancel);
    }
}

void PointerPress::Tell(void (PointerHandler::*message)()) const {
    if (!pressed_ || !pressed_->IsShown()) return;
    for (const Ref<PointerHandler>& handler : pressed_->GetAll<PointerHandler>()) {
        Guarded(handler.As<Entity>(), [&] { (*handler.*message)(); });
    }
}
