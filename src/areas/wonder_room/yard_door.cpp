/*
 * Listens for the door's own tap from Start on, and asks DontDestory to load the room set in
 * nextSceneType.
 */
#include "areas/wonder_room/yard_door.h"

#include "core/app/dont_destory.h"

REGISTER(WR_Door);

void WR_Door::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(nextSceneType);
}

void WR_Door::Check(Problems& problems) const {
    problems.Require(nextSceneType != kNoRoom, "needs the room it leads to");
}

void WR_Door::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, [this] { DontDestory::Instance()->LoadSceneFakeAsync(nextSceneType, true); });
}
