/*
 * Registers the room settings, lists their fields and reports a floor outside 0 to 4; an unset
 * floor passes.
 */
#include "core/rooms/room_plan.h"

#include "engine/engine.h"

REGISTER(RoomPlan);

void RoomPlan::Describe(Fields& fields) {
    FIELDS(firstViewX, buildingFloor, backTo);
}

void RoomPlan::Check(Problems& problems) const {
    constexpr int kFloors = 5;
    if (buildingFloor)
        problems.Require(*buildingFloor >= 0 && *buildingFloor < kFloors, "the building has five floors");
}
