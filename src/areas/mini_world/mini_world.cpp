/*
 * Ties the town's life to two events: when loading of its own room is reported, cars start
 * arriving and walkers start moving, and the GetMyData event clears the cars and stops the
 * walkers.
 */
#include "areas/mini_world/mini_world.h"

#include "core/app/dont_destory.h"
#include "core/my_event.h"
#include "core/room_slots.h"
#include "engine/content/require_fields.h"

REGISTER(MiniWorld);

void MiniWorld::Describe(Fields& fields) {
    FIELDS(roadVessel, carCreate, charaSpawn);
}

void MiniWorld::Check(Problems& problems) const {
    REQUIRE_FIELDS(roadVessel, carCreate, charaSpawn);
}

void MiniWorld::Awake() {
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType room) {
        if (room != SceneNameType::MiniWorld) return;
        carCreate->StartCreateCar();
        charaSpawn->StartMove();
    });
    MyEvent::Instance()->GetMyData.Add(this, [this] {
        // This event passes no room, so lastSceneName decides.
        if (DontDestory::Instance()->lastSceneName != SceneNameType::MiniWorld) return;
        carCreate->CollectAllCar();
        charaSpawn->StopMove();
    });
}
