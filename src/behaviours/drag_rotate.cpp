/*
 * Turns an object by the angle that the pointer sweeps round its origin. Each drag step adds the
 * sweep since lastPos and then moves lastPos on, so pressing alone never turns anything.
 */
#include "behaviours/drag_rotate.h"

#include "core/camera/move_cam.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"

REGISTER(DragRotate, .role = Role::Base);
REGISTER(DragRotate_Balance);

namespace {

Vec2 PointerInWorld() {
    return Camera::Main()->ScreenToWorld(Input::PointerPosition());
}

}  // namespace

void DragRotate::Describe(Fields& fields) {
    FIELDS(reverse, leftRotate, rightRotate, OnDragRotate);
}

void DragRotate::OnMouseDown() {
    MoveCam::Instance()->SetCanUse(false);
    lastPos = PointerInWorld();
}

void DragRotate::OnMouseDrag() {
    const Ref<Object> turned = Turned();
    const Vec2 touchPos = PointerInWorld(), pivot = turned->XY();
    // Takes the short way round: from 170 to -170 degrees is a sweep of 20, not -340.
    const float swept = DeltaAngle((lastPos - pivot).Angle(), (touchPos - pivot).Angle());
    const float angle = turned->LocalAngle() + (reverse ? -swept : swept);
    // ClampAngle first folds the angle into -180 to 180, so 350 counts as -10 and passes limits of
    // -45 and 45.
    turned->SetLocalAngle(leftRotate == rightRotate ? angle : ClampAngle(angle, leftRotate, rightRotate));
    lastPos = touchPos;
    OnDragRotate();
}

void DragRotate::OnMouseUp() {
    MoveCam::Instance()->canUse = true;
}

void DragRotate_Balance::Describe(Fields& fields) {
    DragRotate::Describe(fields);
    FIELDS(rotateTf, reverseTf);
}

void DragRotate_Balance::OnMouseDrag() {
    // Read before the arm turns and written back afterwards, which undoes the turn that a part
    // hanging from the arm takes on with it.
    const float level = reverseTf ? reverseTf->Angle() : 0;
    DragRotate::OnMouseDrag();
    if (reverseTf) reverseTf->SetAngle(level);
}
