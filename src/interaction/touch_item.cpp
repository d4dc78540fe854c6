#include "interaction/touch_item.h"

#include "core/app/dont_destory.h"
#include "engine/physics/collider.h"
#include "interaction/edge_scrolling.h"

REGISTER(TouchItem, .role = Role::Base);

namespace {

/// In world units. The input has already forgiven a finger's wobble, so this only allows for rounding.
constexpr float kStill = 1e-5f;

}  // namespace

void TouchItem::Describe(Fields& fields) {
    FIELDS(canTouch, canMove, ignoreUI, touchDownSoundType, MyOnTouchDown, MyOnTouchClick, MyOnTouchUp, offset);
    OPERATION(SetCanDrag);
}

void TouchItem::DragMove() {
    SetPosition(touchPos_W + offset);
    if (const auto scrolling = DragMoveCam()) scrolling->MouseDrag();
}

void TouchItem::Grab(int fingerID, Vec2 pixel, Vec3 world) {
    FingerID = fingerID;
    touchPos = downPixel_ = pixel;
    touchPos_W = startTouchPos_W = world;
    strayed_ = false;
}

void TouchItem::Follow(Vec2 pixel, Vec3 world) {
    touchPos = pixel;
    touchPos_W = world;
    // On the screen as well as in the world: a room that scrolls with the finger keeps the same spot under it.
    strayed_ |= touchPos != downPixel_ || Distance(touchPos_W.xy(), startTouchPos_W.xy()) > kStill;
}

void TouchItem::LetGo() {
    FingerID = -1;
    if (std::exchange(touchOn, false)) MyOnTouchUp();
}

bool TouchItem::IsHitUI(Vec2 pixel) {
    return !ignoreUI && DontDestory::IsPointerHitUI(pixel);
}

Ref<Collider> TouchItem::this_Coll2D() const {
    return Get<Collider>();
}

Rect TouchItem::Bounds() const {
    return this_Coll2D()->Bounds();
}

Ref<DragMoveCam> TouchItem::DragMoveCam() const {
    return Get<::DragMoveCam>();
}

void TouchItem::SetEdgeScrolling(bool on) const {
    if (const auto scrolling = DragMoveCam()) scrolling->canMove = on;
}
