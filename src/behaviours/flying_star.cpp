/*
 * Moves an object towards its target a step per frame, and stages the show that leads up to such a
 * flight. ShowOffAndFly adds the Move_Star itself, and the arrival event then ends the show.
 */
#include "behaviours/flying_star.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "engine/tween/scales.h"

REGISTER(Move_Star, .role = Role::AddedAtRunTime);

namespace {

constexpr float kShownOffScale = 1.7f, kGrowSeconds = 0.4f, kShowOffSeconds = 1;
constexpr float kTrailLingerSeconds = 3;

}  // namespace

void Move_Star::Update() {
    if (!canMove || !target_Tf) return;
    const Vec3 way = target_Tf->Position() - object->Position();
    // The cap at the distance left prevents an overshoot, and the zero check below avoids dividing
    // by a zero length.
    const float step = std::min(speed * Time::Delta(), way.Length());
    if (step > 0) object->SetPosition(object->Position() + way * (step / way.Length()));
    // `way` predates the move, so the step is taken off: from 0.4 away, a step of 0.32 leaves
    // 0.08, which is within 0.1.
    if (way.Length() - step >= finishedDis) return;

    canMove = false;
    onMoveFinished.RaiseOnce();
}

Routine ShowOffAndFly(Ref<Object> found, Ref<Object> target, std::function<void()> arrived) {
    const Ref<Object> glory = Spawn(MyGlobal::ShowSpecial_Effect(), found->Position(), found);
    Scale(found, kShownOffScale, kGrowSeconds);
    co_await Seconds(kShowOffSeconds);

    SetActive(glory, false);
    const Ref<Object> trail = Spawn(Template::Load("Effect/StarMove"), found->Position(), found);
    const Ref<Move_Star> flight = found->Add<Move_Star>();
    flight->target_Tf = target;
    flight->onMoveFinished.Add(found, [found, trail, arrived] {
        GameObjectPool::Instance()->MyDestory(trail, kTrailLingerSeconds);
        if (arrived) arrived();
        found->SetActive(false);
    });
}
