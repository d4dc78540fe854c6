#include "hospital/robot/robot_move.h"

#include <algorithm>
#include <cmath>

#include "behaviours/fish.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/moves.h"
#include "hospital/robot/robot.h"

REGISTER(JiQiRenMove);

namespace {

constexpr std::string_view kSwimming = "Swimming", kWaitAutoSwim = "WaitAutoSwim";
constexpr float kAutoSwimSeconds = 20;
/// Draws of a stop before the robot takes one that hides something after all.
constexpr int kMostDraws = 20;

}  // namespace

void JiQiRenMove::Describe(Fields& fields) {
    FIELDS(MoveCtrlBtn, fishMoveRange, swimSpeed, keepClear);
}

void JiQiRenMove::Check(Problems& problems) const {
    REQUIRE_FIELDS(MoveCtrlBtn, fishMoveRange);
    problems.Require(swimSpeed > 0, "a robot glides at some speed");
}

void JiQiRenMove::Awake() {
    jiQiRen = object->Get<JiQiRen>();
}

void JiQiRenMove::Start() {
    MoveCtrlBtn->OnMouseClick.Add(this, &JiQiRenMove::MoveTap);
}

void JiQiRenMove::OnEnable() {
    MoveCtrlBtn->canClick = true;
    StartSwim();
}

void JiQiRenMove::OnDisable() {
    StopSwim();
    StopRoutine(kWaitAutoSwim);
}

void JiQiRenMove::StartSwim() {
    jiQiRen->jqrState = JqrState::moving;
    Run(Swimming(), kSwimming);
}

void JiQiRenMove::StopSwim() {
    jiQiRen->jqrState = JqrState::normal;
    StopRoutine(kSwimming);
    moveTween.Kill();
}

void JiQiRenMove::MoveTap() {
    if (jiQiRen->jqrState == JqrState::moving) {
        StopSwim();
        Run(WaitAutoSwim(), kWaitAutoSwim);
    } else {
        jiQiRen->CloseCurStateFunc();
        StartSwim();
        StopRoutine(kWaitAutoSwim);
    }
}

Routine JiQiRenMove::Swimming() {
    moveTween.Kill();
    while (true) {
        // An area that no draw hits leaves the robot where it stands.
        const std::optional<Vec2> point = NextStop();
        const Vec2 from = object->LocalPosition().xy();
        const Vec2 to = point ? *point - object->Parent()->XY() : from;
        // The robot is never mirrored, whichever way it goes.
        object->SetLocalScale(Vec3::All(1));
        const float seconds = Distance(from, to) / swimSpeed;
        // It stands on the floor, so its depth follows its height.
        moveTween.Replace(MoveLocal(object, Vec3{to.x, to.y, to.y}, seconds)).Ease(InOutSine);
        co_await Seconds(seconds);
        co_await Seconds(Random::Real(3, 8));
    }
}

std::optional<Vec2> JiQiRenMove::NextStop() const {
    std::optional<Vec2> point;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        point = fishMoveRange->TryNextPoint_World();
        if (!point || !WouldHide(point->x)) break;
    }
    return point;
}

bool JiQiRenMove::WouldHide(float x) const {
    // The robot as it is drawn now, moved along to x.
    const float shift = x - object->XY().x;
    float left = INFINITY, right = -INFINITY;
    object->ForAllInChildren<Renderer>(Hidden::Skip, [&](const Renderer& part) {
        const Rect drawn = part.Bounds();
        left = std::min(left, drawn.min.x + shift);
        right = std::max(right, drawn.max.x + shift);
    });
    return std::ranges::any_of(keepClear, [&](const Ref<Renderer>& sight) {
        if (!sight || !sight->object->IsShown()) return false;
        const Rect drawn = sight->Bounds();
        return left < drawn.max.x && right > drawn.min.x;
    });
}

Routine JiQiRenMove::WaitAutoSwim() {
    while (true) {
        co_await Seconds(kAutoSwimSeconds);
        if (jiQiRen->jqrState == JqrState::normal) StartSwim();
    }
}
