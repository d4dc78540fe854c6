#include "hospital/robot/robot_move.h"

#include "behaviours/fish.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/tween/moves.h"
#include "hospital/robot/robot.h"

REGISTER(JiQiRenMove);

namespace {

constexpr std::string_view kSwimming = "Swimming", kWaitAutoSwim = "WaitAutoSwim";
constexpr float kAutoSwimSeconds = 20;

}  // namespace

void JiQiRenMove::Describe(Fields& fields) {
    FIELDS(MoveCtrlBtn, fishMoveRange, swimSpeed);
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
        const std::optional<Vec2> point = fishMoveRange->TryNextPoint_World();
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

Routine JiQiRenMove::WaitAutoSwim() {
    while (true) {
        co_await Seconds(kAutoSwimSeconds);
        if (jiQiRen->jqrState == JqrState::normal) StartSwim();
    }
}
