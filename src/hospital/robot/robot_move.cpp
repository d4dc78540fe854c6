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
/// How far a robot that steps aside stands from what it keeps clear of.
constexpr float kClearance = 0.1f;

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
    // Dressed by now, so its width is known: from a new place it sets off anew.
    if (StandClear() && jiQiRen->jqrState == JqrState::moving) {
        StopSwim();
        StartSwim();
    }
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
    const Rect drawn = Drawn();
    return std::ranges::any_of(keepClear, [&](const Ref<Renderer>& sight) {
        if (!sight || !sight->object->IsShown()) return false;
        const Rect seen = sight->Bounds();
        return drawn.min.x + shift < seen.max.x && drawn.max.x + shift > seen.min.x;
    });
}

Rect JiQiRenMove::Drawn() const {
    Rect drawn{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    object->ForAllInChildren<Renderer>(Hidden::Skip,
                                       [&](const Renderer& part) { drawn = drawn.Including(part.Bounds()); });
    return drawn;
}

bool JiQiRenMove::StandClear() {
    const float x = object->XY().x;
    if (!WouldHide(x)) return false;
    // The places just clear of each side of each thing kept clear, within the area, nearest first.
    const Rect drawn = Drawn();
    const float least = fishMoveRange->lRangePoint->XY().x, most = fishMoveRange->rRangePoint->XY().x;
    std::vector<float> places;
    for (const Ref<Renderer>& sight : keepClear) {
        if (!sight) continue;
        const Rect seen = sight->Bounds();
        places.push_back(seen.min.x - (drawn.max.x - x) - kClearance);
        places.push_back(seen.max.x + (x - drawn.min.x) + kClearance);
    }
    std::ranges::sort(places, {}, [&](float place) { return std::abs(place - x); });
    for (const float place : places) {
        if (place < least || place > most || WouldHide(place)) continue;
        object->SetX(place);
        return true;
    }
    return false;
}

Routine JiQiRenMove::WaitAutoSwim() {
    while (true) {
        co_await Seconds(kAutoSwimSeconds);
        if (jiQiRen->jqrState == JqrState::normal) StartSwim();
    }
}
