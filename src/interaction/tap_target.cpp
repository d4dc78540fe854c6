/*
 * Turns presses and releases on a prop into clicks. For `MyCollButton`, `Press` and `Lift` store
 * the finger's two ends and `Release` raises `OnMouseUp_`, whose listener `MouseUp` runs the click
 * check; `Lift` must therefore come before `Release`. `MyCollButton2` gets pointer callbacks
 * instead and checks the distance itself in `OnMouseUp`.
 */
#include "interaction/tap_target.h"

#include "core/app/dont_destory.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "interaction/touch_frame.h"

REGISTER(MyCollButton, .role = Role::Base);
REGISTER(MyCollButton2, .role = Role::Base);

namespace {

constexpr float kPixelsPerUnit = 100;

}  // namespace

void MyCollButton::Describe(Fields& fields) {
    FIELDS(canClick, ignoreUI, clickPlaySound, canClickDis, OnMouseDown_, OnMouseUp_, OnMouseClick);
}

void MyCollButton::Start() {
    TouchFrame::Instance();
    object->GetOrAdd<Collider>();
    OnMouseDown_.Add(this, &MyCollButton::MouseDown);
    OnMouseUp_.Add(this, &MyCollButton::MouseUp);
}

void MyCollButton::DecMouseClick() {
    // Both limits must hold: with `canClickDis` 0.3 the finger may move less than 0.3 units and
    // less than 30 pixels. The pixel limit catches a room that scrolls along with the finger,
    // where the world distance stays near 0.
    const bool stayed = Distance(mouseDownPos_W, mouseUpPos_W) < canClickDis &&
                        Distance(mouseDownPos, mouseUpPos) < std::round(canClickDis * kPixelsPerUnit);
    if (cancelled_ || !stayed || !canClick) return;

    clickPos_W = {mouseUpPos_W, 0};
    if (clickPlaySound) DontDestory::PlayClickSound();
    OnMouseClick();
}

bool MyCollButton::Press(int fingerID, Vec2 pixel, Vec2 world) {
    mouseDownPos = pixel;
    if (IsHitUI(pixel)) return false;
    mouseDownPos_W = world;
    FingerID = fingerID;
    return true;
}

void MyCollButton::Lift(Vec2 pixel, Vec2 world) {
    mouseUpPos = pixel;
    mouseUpPos_W = world;
}

void MyCollButton::Release(bool cancelled) {
    // The finger and `cancelled_` are settled before the event, because `DecMouseClick` reads the
    // flag while the event runs.
    FingerID = -1;
    // A target hidden while it was pressed, under a treatment game say, is let go of without a click.
    cancelled_ = cancelled || !IsRunning();
    OnMouseUp_();
}

bool MyCollButton::IsHitUI(Vec2 pixel) {
    return !ignoreUI && DontDestory::IsPointerHitUI(pixel);
}

void MyCollButton2::Describe(Fields& fields) {
    FIELDS(canClick, ignoreUI, clickPlaySound, canClickDis, OnMouseDown_, OnMouseUp_, OnMouseClick);
}

void MyCollButton2::Start() {
    object->GetOrAdd<Collider>();
}

void MyCollButton2::OnMouseDown() {
    if (!canClick) return;
    if (clickPlaySound) DontDestory::PlayClickSound();
    mousePos = Input::PointerPosition();
    if (!IsOverInterface()) OnMouseDown_();
}

void MyCollButton2::OnMouseUp() {
    if (IsOverInterface()) return;
    OnMouseUp_();

    const Ref<Camera> camera = Camera::Main();
    // The press was kept in pixels, so both ends go through the camera as it stands now, and a
    // camera that moved in between adds no distance.
    const Vec2 released = camera->ScreenToWorld(Input::PointerPosition());
    if (!canClick || Distance(camera->ScreenToWorld(mousePos), released) >= canClickDis) return;
    touchPos = {released, object->Position().z};
    OnMouseClick();
}

bool MyCollButton2::IsOverInterface() const {
    return !ignoreUI && DontDestory::IsPointerHitUI(Input::PointerPosition());
}
