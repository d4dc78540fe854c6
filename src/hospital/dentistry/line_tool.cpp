/*
 * Moves a held tool within a rectangle while its effect shows and its sound loops. TouchDown
 * starts both and fixes the grip, DragMove follows the finger, and TouchUp ends both and puts the
 * tool back.
 */
#include "hospital/dentistry/line_tool.h"

#include <algorithm>

#include "engine/content/require_fields.h"
#include "engine/graphics/sorting_group.h"

REGISTER(LineTool);

void LineTool::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(Effect, LimitMin, LimitMax, sound);
}

void LineTool::Check(Problems& problems) const {
    REQUIRE_FIELDS(Effect);
    // std::clamp in DragMove needs each minimum to be no greater than its maximum.
    problems.Require(LimitMin.x <= LimitMax.x && LimitMin.y <= LimitMax.y, "its rectangle is upside down");
}

void LineTool::Start() {
    initPos = object->LocalPosition();
    MyOnTouchDown.Add(this, &LineTool::TouchDown);
    MyOnTouchUp.Add(this, &LineTool::TouchUp);
}

void LineTool::TouchDown() {
    Effect->SetActive(true);
    SetParentOrder(kHeldOrder);
    // Keeps the grip: touched at x 2 with the tool at 3, the offset is 1, so a finger at 5 asks
    // for 6 before clamping.
    offset = object->Position() - touchPos_W;
    playing_ = LoopSound(sound);
}

void LineTool::DragMove() {
    const Vec3 wanted = touchPos_W + offset;
    SetPosition({std::clamp(wanted.x, LimitMin.x, LimitMax.x), std::clamp(wanted.y, LimitMin.y, LimitMax.y), 0});
}

void LineTool::TouchUp() {
    playing_.Stop();
    Effect->SetActive(false);
    object->SetLocalPosition(initPos);
    SetParentOrder(kRestingOrder);
}

void LineTool::SetParentOrder(int order) const {
    if (const auto group = Parent()->Get<SortingGroup>()) group->order = order;
}
