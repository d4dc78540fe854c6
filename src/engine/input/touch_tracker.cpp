/*
 * Queues device reports as they come and works them off in `NextFrame`. There each finger first
 * gets a default phase, then the queued reports change it, and last `Follow` smooths the position
 * before `touches_` is rebuilt. A report that has to wait stays in the queue for the next frame.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>
#include <utility>

namespace {

using Kind = platform::InputEvent::Kind;

constexpr float kReferenceHeight = 1080;
/// A click on an item allows no travel at all, and small fingers wobble.
constexpr float kSlopPixels = 10;

}  // namespace

void TouchTracker::CancelAll() {
    cancelling_ = true;
    // A finger whose `fingerDown` is dropped here stays unknown, and `Apply` ignores the rest of
    // its reports.
    reports_.clear();
}

void TouchTracker::NextFrame(float screenHeight) {
    pixel_ = screenHeight / kReferenceHeight;
    // Lifted fingers go one frame late, so that their last phase is seen for one frame.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.touch.Lifted(); });
    const TouchPhase phase = std::exchange(cancelling_, false) ? TouchPhase::Canceled : TouchPhase::Stationary;
    for (Finger& finger : fingers_) finger.touch.phase = phase;

    // Stops at the first report that must wait, even if later ones belong to other fingers, which
    // keeps them all in order.
    auto report = reports_.begin();
    while (report != reports_.end() && Apply(*report)) ++report;
    reports_.erase(reports_.begin(), report);

    touches_.clear();
    for (Finger& finger : fingers_) {
        Follow(finger);
        touches_.push_back(finger.touch);
    }
}

bool TouchTracker::Apply(const platform::InputEvent& report) {
    const Vec2 at{report.x, report.y};
    const auto finger = std::ranges::find(fingers_, report.finger, &Finger::device);
    if (finger == fingers_.end()) {
        if (report.kind == Kind::fingerDown) {
            fingers_.push_back({report.finger, {FreeId(), TouchPhase::Began, at}, at, {at.x, pixel_}, {at.y, pixel_}});
        }
        return true;
    }
    // The game must see a finger come down, and see it go, however quick the tap.
    if (finger->touch.phase != TouchPhase::Stationary) return false;
    // Several moves in one frame all pass, because `Moved` is set only later, in `Follow`; the
    // last place wins.
    finger->reported = at;
    if (report.kind == Kind::fingerUp) finger->touch.phase = TouchPhase::Ended;
    return true;
}

void TouchTracker::Follow(Finger& finger) const {
    Touch& touch = finger.touch;
    const Vec2 travel = finger.reported - touch.position;
    // Once set, this stays set until the finger is lifted. Until then the touch keeps its starting
    // position. On a screen 2160 high `pixel_` is 2, so a drag begins beyond 20 screen pixels.
    finger.dragging |= travel.Length() > kSlopPixels * pixel_;
    if (!finger.dragging) return;

    const bool movedAcross = finger.x.Follow(finger.reported.x);
    const bool movedUp = finger.y.Follow(finger.reported.y);
    // A lift outranks a move: the last stretch still changes the position, but the phase stays
    // `Ended` or `Canceled`.
    if ((movedAcross || movedUp) && !touch.Lifted()) touch.phase = TouchPhase::Moved;
    const Vec2 position{finger.x.Position(), finger.y.Position()};
    touch.deltaPosition = position - touch.position;
    touch.position = position;
}

int TouchTracker::FreeId() const {
    int id = 0;
    while (std::ranges::any_of(fingers_, [&](const Finger& finger) { return finger.touch.fingerId == id; })) ++id;
    return id;
}
