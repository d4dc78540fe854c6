/*
 * Moves holders along a path of points while a finger swipes the strip or holds an arrow. The view
 * and the arrows only set flags; in FixedUpdate a holder reads them from its parent view and takes
 * one step right or left. A step needs drag, a direction flag and the matching LeftDrag or
 * RightDrag. Holders write those last two back, so the first to reach an end stops that direction
 * for the whole strip, and moving the other way opens it again.
 */
#include "hospital/ward/colour_carousel.h"

#include <cmath>

#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/my_const.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/interface.h"
#include "engine/base/time.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"

REGISTER(ScrollColorView);
REGISTER(ScrollColorItem);
REGISTER(ColorSelectArrow);

namespace {

/// A twentieth of the screen's width.
constexpr float kSwipeStep = 0.05f;
// Squared units, so a distance below 0.00001 counts as arrival. So small a limit suffices because
// MoveToThePoints lands exactly on its target.
constexpr float kOnPointSquared = 1e-10f;

Vec2 FingerInViewport() {
    return SceneProperty::Instance()->MainCam()->ScreenToViewport(Input::PointerPosition());
}

}  // namespace

void ScrollColorView::Describe(Fields& fields) {
    FIELDS(WayPoints, drivesRightArrow);
}

void ScrollColorView::Check(Problems& problems) const {
    problems.Require(WayPoints.size() >= 2, "needs a path of at least two points");
}

float ScrollColorView::Cha(float one, float two) {
    return std::abs(std::abs(one) - std::abs(two));
}

void ScrollColorView::OnMouseDown() {
    PlaySound(Sound::click2);
    LastPressX = FingerInViewport().x;
    MoveCam::Instance()->SetCanUse(false);
}

// The reference position moves only when a step counts, so slow movement adds up. From a press at
// 0.50, 0.54 does nothing, 0.56 starts a move right, and the finger must then return below 0.51 to
// turn it left.
void ScrollColorView::OnMouseDrag() {
    CurPressPos = {FingerInViewport(), 0};
    if (Cha(CurPressPos.x, LastPressX) <= kSwipeStep) return;
    drag = true;
    isLeftMove = CurPressPos.x < LastPressX;
    isRightMove = !isLeftMove;
    LastPressX = CurPressPos.x;
}

void ScrollColorView::OnMouseUp() {
    MoveCam::Instance()->SetCanUse(true);
    drag = false;
}

void ScrollColorItem::Describe(Fields& fields) {
    FIELDS(index, speed);
}

void ScrollColorItem::Start() {
    scrollColorView = object->Parent()->Get<ScrollColorView>();
}

bool ScrollColorItem::OnPoint() const {
    const Vec2 gap = scrollColorView->WayPoints[index]->XY() - object->XY();
    return gap.x * gap.x + gap.y * gap.y < kOnPointSquared;
}

void ScrollColorItem::FixedUpdate() {
    if (!scrollColorView || !scrollColorView->drag) return;
    if (scrollColorView->isRightMove && scrollColorView->RightDrag) {
        StepRight();
    } else if (scrollColorView->isLeftMove && scrollColorView->LeftDrag) {
        StepLeft();
    }
}

void ScrollColorItem::StepRight() {
    ScrollColorView& view = *scrollColorView;
    const int points = int(view.WayPoints.size());
    // A holder heading left for point 2 has point 3 on its right, so a turn raises index by one,
    // at most to the last point.
    if (LastDirection == Direction::left && ++index == points) index = points - 1;
    LastDirection = Direction::right;
    if (OnPoint()) {
        // The remainder makes the last point but one the right end: with 5 points, arriving at
        // point 3 gives 4 % 4 = 0. That closes RightDrag, and index is parked on 4.
        index = (index + 1) % (points - 1);
        if (index == 0) {
            if (view.drivesRightArrow) MyConst::Get().rightArrow = false;
            view.RightDrag = false;
            index = points - 1;
        }
        return;
    }
    view.LeftDrag = true;
    MoveToThePoints();
}

void ScrollColorItem::StepLeft() {
    ScrollColorView& view = *scrollColorView;
    if (LastDirection == Direction::right) index = std::max(index - 1, 0);
    LastDirection = Direction::left;
    if (OnPoint()) {
        if (--index < 0) {
            index = 0;
            view.LeftDrag = false;
        }
        return;
    }
    view.RightDrag = true;
    if (view.drivesRightArrow) MyConst::Get().rightArrow = true;
    MoveToThePoints();
}

void ScrollColorItem::MoveToThePoints() {
    const Vec2 target = scrollColorView->WayPoints[index]->XY();
    const Vec2 here = object->XY();
    const Vec2 gap = target - here;
    const float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    const float reach = speed * Time::Delta();
    // Landing on the target prevents overshoot and also covers a distance of zero, which would
    // otherwise be a divisor.
    const Vec2 next = distance <= reach ? target : here + gap * (reach / distance);
    object->SetPosition({next, 0});
}

void ColorSelectArrow::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(isLeft, mainScrollColorView);
}

void ColorSelectArrow::Check(Problems& problems) const {
    REQUIRE_FIELDS(mainScrollColorView);
}

void ColorSelectArrow::ArrowDown() {
    MoveCam::Instance()->SetCanUse(false);
    ScrollColorView& view = *mainScrollColorView;
    // A press sets RightDrag again even at the right end, so this lock must be tested before the
    // flags are touched.
    if (!isLeft && !MyConst::Get().rightArrow) return;
    view.drag = true;
    view.LeftDrag = view.isLeftMove = isLeft;
    view.RightDrag = view.isRightMove = !isLeft;
}

void ColorSelectArrow::ArrowUp() {
    MoveCam::Instance()->SetCanUse(true);
    // Drag stays set after an arrow is released; clearing both directions is what halts the
    // holders.
    mainScrollColorView->isLeftMove = false;
    mainScrollColorView->isRightMove = false;
}
