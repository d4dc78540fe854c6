/*
 * A dial that first takes a tool and then has to be turned upright. The dropped tool slides to the
 * landing point, is used up and uncovers the circle; from then on each tap starts one turn, and
 * the end of that turn decides whether the dial is solved. The circle's visibility and the
 * button's readiness are set together, so that a hidden or solved circle ignores taps.
 */
#include "areas/building/circle_lock.h"

#include "core/game_object_pool.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "engine/tween/rotations.h"
#include "interaction/goods.h"
#include "interaction/tap_target.h"

REGISTER(ST_CircleVessel);

namespace {

constexpr float kSlideInSeconds = 0.2f, kTurnSeconds = 0.3f, kStraightenSeconds = 0.2f;
/// A circle this close to upright counts as upright.
constexpr float kUprightWithin = 5;

// Both ends of the range count, because upright is 0 as well as 360: 357 is 3 away from 360 and
// passes, while 355 is exactly 5 away and does not.
bool IsUpright(float degrees) {
    return std::abs(degrees) < kUprightWithin || std::abs(degrees - 360) < kUprightWithin;
}

}  // namespace

void ST_CircleVessel::Describe(Fields& fields) {
    LToVessel::Describe(fields);
    FIELDS(isCorrect, vesselCanUse, onCorrect);
}

void ST_CircleVessel::Check(Problems& problems) const {
    LToVessel::Check(problems);
    // Child 0 is where the tool lands and child 1 is the circle, so their order matters.
    problems.Require(object->ChildCount() >= 2, "needs its landing point and its circle");
    problems.RequireComponent<MyCollButton>();
}

void ST_CircleVessel::Start() {
    LToVessel::Start();
    circle = Child(1);
    button = Get<MyCollButton>();
    ShowCircle(IsUnlock());
    button->OnMouseClick.Add(this, &ST_CircleVessel::Turn);
    // A dial recorded as solved is set upright and locked without raising onCorrect again.
    if (Record().unlockCircle) {
        circle->SetLocalAngle(0);
        button->canClick = false;
    }
    // The twin gate may take the tool elsewhere: the circle is there to be turned.
    onUnlockedElsewhere.Add(this, [this] { ShowCircle(true); });
}

bool ST_CircleVessel::CanInVessel(Ref<Goods> inGoods) {
    return vesselCanUse && LToVessel::CanInVessel(inGoods);
}

void ST_CircleVessel::ShowCircle(bool shown) {
    circle->SetActive(shown);
    button->canClick = shown && !isCorrect && !Record().unlockCircle;
}

void ST_CircleVessel::HowDoInVessel(Ref<Goods> tool, Vec3) {
    // The tool must not be picked up again while it slides, since landing destroys it.
    tool->SetCanDrag(false);
    tool->MoveLocalTo(Child(0)->LocalPosition(), kSlideInSeconds).OnComplete(this, [this, tool] { Landed(tool); });
}

void ST_CircleVessel::Landed(Ref<Goods> tool) {
    Spawn(MyGlobal::StarColor_Effect(), circle->Position(), Parent());
    PlaySound(unlockSoundType);
    Uncount(tool);
    GameObjectPool::Instance()->MyDestory(tool->object);
    ShowCircle(true);
}

void ST_CircleVessel::Turn() {
    // Turns are relative, so a tap during a turn is dropped; two overlapping turns could end off
    // the 30-degree steps.
    if (!turnFinished) return;
    turnFinished = false;
    RotateBy(circle, -kStepDegrees, kTurnSeconds).Ease(Linear).OnComplete(this, &ST_CircleVessel::TurnEnded);
}

void ST_CircleVessel::TurnEnded() {
    turnFinished = true;
    // Brings the angle into 0 up to 360, also when negative: -390 leaves -30, which becomes 330.
    const float angle = std::fmod(std::fmod(circle->LocalAngle(), 360.0f) + 360.0f, 360.0f);
    if (!IsUpright(angle)) return;
    isCorrect = true;
    Spawn(MyGlobal::BuLing(), object->Position(), Parent());
    onCorrect();
    RotateLocal(circle, 0, kStraightenSeconds).Ease(Linear);
    button->canClick = false;
}
