#include "areas/doors/character_door.h"

#include "areas/doors/doors.h"
#include "characters/cast_member.h"
#include "core/app/dont_destory.h"

REGISTER(DragInDoor);

namespace {

/// Behind the loading screen, and before the room is stored: the character leaves no placeholder at the door.
constexpr float kIntoTraySeconds = 0.5f;

}  // namespace

void DragInDoor::Reset() {
    Mytitle = _MyTitleEnum::door;
    onlyInclude = true;
    putInEase = Easing::Unset;
}

void DragInDoor::Check(Problems& problems) const {
    Vessel::Check(problems);
    problems.RequireComponent<DoorType>();
}

void DragInDoor::Start() {
    Vessel::Start();
    onChildAdded.Add(this, &DragInDoor::WalkThrough);
}

void DragInDoor::WalkThrough(Ref<Goods> goods) {
    const Ref<CastMember> character = goods.As<CastMember>();
    if (!character) return;
    character->isThroughDoor = true;
    DontDestory::Instance()->LoadSceneFakeAsync(Get<DoorType>()->nextSceneNameType, true);
    After(kIntoTraySeconds, [character] { character->PutInBanShi(); });
}
