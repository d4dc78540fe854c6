/*
 * Turns the touch events of a held item into the hooks a tool overrides. `Start` ties touch down
 * and up to `PickUp` and `PutDown`, and a drag calls `Work` until `LetGo` clears `canTouch`.
 */
#include "minigames/game_tool.h"

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "interaction/touch_frame.h"

namespace {

/// Puts the tip just clear of the finger that would hide it.
constexpr Vec3 kTipFromFinger{0, 0.45f, 0};
constexpr float kViewMargin = 0.6f;

}  // namespace

void GameTool::Reset() {
    canMove = true;
    offset = kTipFromFinger;
}

void GameTool::Start() {
    MyOnTouchDown.Add(this, &GameTool::PickUp);
    MyOnTouchUp.Add(this, &GameTool::PutDown);
}

void GameTool::SetPosition(Vec3 posW) {
    // Growing the view by a negative margin shrinks it, so the tool stops 0.6 short of each edge;
    // its depth is kept.
    TouchItem::SetPosition({Camera::Main()->View().Grown(-kViewMargin).Nearest(posW.xy()), posW.z});
}

void GameTool::OnTouchDrag() {
    if (canTouch) Work();
}

void GameTool::LetGo() {
    // Cleared first, so that a drag arriving during or after the release does no more work.
    canTouch = false;
    TouchFrame::Instance()->RemoveTouchItem_Up(this);
}

Ref<Object> GameTool::TargetAt(Ref<Object> point, const std::function<bool(const std::string&)>& test) {
    for (const Ref<Collider>& hit : Physics::AtPoint(point->XY())) {
        if (test(hit->Name())) return hit->object;
    }
    return {};
}

Ref<Object> GameTool::TargetAt(Ref<Object> point, std::string_view name) {
    return TargetAt(point, [name](const std::string& each) { return each == name; });
}
