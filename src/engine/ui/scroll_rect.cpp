/*
 * Slides the content under a finger, lets it glide on and draws it back when it leaves a gap in
 * the window. BeginDrag, Drag and EndDrag steer it while held; otherwise LateUpdate calls Glide.
 * Both paths ask Confined for the nearest position without a gap and share `velocity_`, which
 * dragging builds up and gliding spends.
 */
#include "engine/ui/scroll_rect.h"

#include <utility>

#include "engine/base/time.h"
#include "engine/content/problems.h"
#include "engine/graphics/sorting_group.h"

REGISTER(ScrollRect);

namespace {

constexpr float kPullBeyondEnd = 0.35f;

// Shares, per frame.
constexpr float kSpeedKept = 0.955f;
constexpr float kSpeedKeptBeyondEnd = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kSpeedSmoothing = 0.3f;

/// In window widths a second.
constexpr float kRestingSpeed = 0.01f;

/// How far to shift a span so that it covers the window, or lies in its middle when it is too short.
float ShiftToCover(float low, float high, float windowLow, float windowHigh) {
    // A span from 0 to 40 in a window from 0 to 100 shifts by 30, to lie from 30 to 70.
    if (high - low < windowHigh - windowLow) return (windowLow + windowHigh - low - high) / 2;
    // A span from -30 to 80 in that window may shift by 20 to 30, so it moves the least, 20, and
    // ends at 100.
    return Clamp(0, windowHigh - high, windowLow - low);
}

}  // namespace

void ScrollRect::Describe(Fields& fields) {
    FIELDS(content, horizontal, vertical, clips);
}

void ScrollRect::Check(Problems& problems) const {
    problems.RequireComponent<RectTransform>();
    problems.Require(content && content->Parent() == object, "needs a child as its content");
}

void ScrollRect::LateUpdate() {
    if (clips) object->GetOrAdd<SortingGroup>()->clip = Get<RectTransform>()->LocalRect();
    // Runs at rest too, so content that was resized or moved off its ends is still drawn back.
    if (!dragging_) Glide();
    const Vec2 position = content->object->LocalPosition().xy();
    if (position != std::exchange(shown_, position)) onValueChanged();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::BeginDrag(Vec2 finger) {
    dragging_ = true;
    velocity_ = {};
    grip_ = content->object->LocalPosition().xy() - object->ToLocal(finger);
}

void ScrollRect::Drag(Vec2 finger) {
    const Vec2 position = content->object->LocalPosition().xy();
    const Vec2 wanted = object->ToLocal(finger) + grip_;
    // Within the ends both values agree and the content follows the finger fully; beyond them it
    // follows by 35 in 100. Axes() cancels the step along a locked direction.
    const Vec2 step = (Lerp(Confined(wanted), wanted, kPullBeyondEnd) - position) * Axes();
    content->object->SetLocalXY(position + step);
    // Blending in 30% of each new speed keeps one jerky frame from deciding the glide. Dividing by
    // the frame time counts on one call a frame.
    velocity_ = Lerp(velocity_, step / Time::kFrameSeconds, kSpeedSmoothing);
}

Vec2 ScrollRect::Confined(Vec2 position) const {
    const Rect window = Get<RectTransform>()->LocalRect();
    const Rect held = Affine::Pose(position, 0, content->object->LocalScale().xy()).Apply(content->LocalRect());
    const Vec2 shift(ShiftToCover(held.min.x, held.max.x, window.min.x, window.max.x),
                     ShiftToCover(held.min.y, held.max.y, window.min.y, window.max.y));
    return position + shift * Axes();
}

void ScrollRect::Glide() {
    const Vec2 position = content->object->LocalPosition().xy() + velocity_ * Time::kFrameSeconds;
    const Vec2 confined = Confined(position);
    const float resting = kRestingSpeed * Get<RectTransform>()->Size().x;

    velocity_ *= confined == position ? kSpeedKept : kSpeedKeptBeyondEnd;
    // Stopping outright lets IsMoving turn false; in a window 600 wide this happens below 6 units
    // a second.
    if (velocity_.Length() < resting) velocity_ = {};
    // Easing by a fifth of the gap each frame would only creep closer, so the last bit is jumped.
    const bool arrived = Distance(position, confined) < resting * Time::kFrameSeconds;
    content->object->SetLocalXY(arrived ? confined : Lerp(position, confined, kSpringBack));
}
