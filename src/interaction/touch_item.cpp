#include "interaction/touch_item.h"

#include "core/app/dont_destory.h"
#include "engine/physics/collider.h"
#include "interaction/edge_scrolling.h"

REGISTER(TouchItem, .role = Role::Base);

void TouchItem::Describe(Fields& fields) {
    FIELDS(canTouch, canMove, ignoreUI, touchDownSoundType, MyOnTouchDown, MyOnTouchClick, MyOnTouchUp, offset);
    OPERATION(SetCanDrag);
}

void TouchItem::DragMove() {
    SetPosition(touchPos_W + offset);
    if (const auto scrolling = DragMoveCam()) scrolling->MouseDrag();
}

bool TouchItem::IsHitUI() {
    return !ignoreUI && DontDestory::IsPointerHitUI(touchPos);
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
