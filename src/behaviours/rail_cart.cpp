/*
 * Keeps a dragged cart on its track. A press stores the finger's offset and starts the looping
 * sound and edge scrolling, SetPosition limits each requested place and turns the wheels by the
 * distance covered, and release ends the sound and the scrolling.
 */
#include "behaviours/rail_cart.h"

REGISTER(KuangChe);

void KuangChe::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(left_Tf, right_Tf, moveType, wheelRotate, freezeZ, moveSound);
}

void KuangChe::Check(Problems& problems) const {
    problems.Require(left_Tf && right_Tf, "a cart needs `left_Tf` and `right_Tf`");
}

void KuangChe::Start() {
    lWheel = Find("WheelL");
    rWheel = Find("WheelR");
    MyOnTouchDown.Add(this, &KuangChe::Grab);
    MyOnTouchUp.Add(this, &KuangChe::LetGo);
}

void KuangChe::Grab() {
    offset = object->Position() - startTouchPos_W;
    sourceItem = LoopSound(moveSound);
    SetEdgeScrolling(true);
}

void KuangChe::LetGo() {
    sourceItem.Stop();
    SetEdgeScrolling(false);
}

void KuangChe::SetPosition(Vec3 posW) {
    OnKuangCheMove();
    const Vec2 left = left_Tf->XY(), right = right_Tf->XY();
    const Vec2 from = object->XY();
    const float x = Clamp(posW.x, left.x, right.x);
    // On a line, x alone decides the height: with ends at (0, 0) and (10, 5), a finger at x = 4
    // gives y = 2, however high it is.
    const float y = moveType == MoveType::line ? Lerp(left.y, right.y, InverseLerp(left.x, right.x, x))
                                               : Clamp(posW.y, left.y, right.y);
    object->SetPosition({x, y, freezeZ ? kDragZ : y});

    for (const Ref<Object>& wheel : {lWheel, rWheel}) {
        if (wheel) wheel->SetLocalAngle(wheel->LocalAngle() - (x - from.x) * wheelRotate);
    }
}
