#include "behaviours/flying_star.h"

REGISTER(Move_Star, .role = Role::AddedAtRunTime);

void Move_Star::Update() {
    if (!canMove || !target_Tf) return;
    const Vec3 way = target_Tf->Position() - object->Position();
    const float step = std::min(speed * Time::Delta(), way.Length());
    if (step > 0) object->SetPosition(object->Position() + way * (step / way.Length()));
    if (way.Length() - step >= finishedDis) return;

    canMove = false;
    onMoveFinished.RaiseOnce();
}
