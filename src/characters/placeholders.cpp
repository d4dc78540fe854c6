/*
 * Remembers where characters stood in a room and decides where they come in. LeaveFor stores a
 * character's position, seat and usable parts in the shown room's global list, Find looks the
 * entry up and drops it once its seat is no longer kept, and Spend takes it out. Apart from that,
 * a default point waits for the room-loaded event to bring its character out of the tray, and a
 * door point is chosen by the room just left.
 */
#include "characters/placeholders.h"

#include "characters/cast_member.h"
#include "characters/tray/tray.h"
#include "core/app/dont_destory.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"
#include "interaction/chara_vessel.h"

REGISTER(CharacterPoint);
REGISTER(CharacterPoint_Default);
REGISTER(CharacterThroughDoorPoint);

Ref<CharacterPoint> CharacterPoint::LeaveFor(Ref<CastMember> character) {
    const Ref<MyGlobal> global = MyGlobal::Instance();
    // Spending the older point first keeps the list at one entry per character and room.
    if (const Ref<CharacterPoint> older = Find(character, global->ActiveScene_Enum)) older->Spend();

    const Object& figure = *character->object;
    const Ref<CharacterPoint> point =
        Instantiate(characterPoint(), figure.Position(), figure.Parent(), figure.Angle())->Get<CharacterPoint>();
    point->object->SetLocalScale(figure.LocalScale());
    point->character_ = character;
    point->room_ = global->ActiveScene_Enum;
    point->characterName = figure.name;
    point->sortingOrder = character->ThisSortingOrder();
    point->parentVessel = character->parentVessel;
    point->body_Rotate = figure.LocalAngle();
    for (const Ref<CharaVessel>& part : character->charaVessels) {
        // A ghost's are off only because it is one, and it will not be one when it comes back.
        point->charaVesselCanUse.emplace_back(part, part->canHitVessel || character->IsGhost());
    }
    global->characterPoints[point->room_].push_back(point);
    return point;
}

Ref<CharacterPoint> CharacterPoint::Find(Ref<CastMember> character, SceneNameType room) {
    for (const Ref<CharacterPoint> point : MyGlobal::Instance()->characterPoints[room]) {
        if (!point || point->character_ != character) continue;
        if (!point->parentVessel || point->parentVessel->KeepsPlaceFor(character)) return point;
        // Spend erases the entry from the very list being walked, so the loop has to end right
        // after it. The loop variable is a copy and not a reference into that list.
        point->Spend();
        break;
    }
    return {};
}

void CharacterPoint::Spend() {
    if (parentVessel && parentVessel->KeepsPlaceFor(character_)) parentVessel->Uncount(character_);
    characterName.clear();
    std::erase(MyGlobal::Instance()->characterPoints[room_], this);
    object->Destroy();
}

void CharacterPoint_Default::Describe(Fields& fields) {
    FIELDS(charaName, parentVessel);
}

void CharacterPoint_Default::Start() {
    MyEvent::Instance()->LoadSceneDone.Add(this, &CharacterPoint_Default::CharaInScene);
}

void CharacterPoint_Default::CharaInScene() {
    // A hidden point stays and tries again at the next room load, and so does one whose character
    // is a ghost. Otherwise the point destroys itself, even if the character was not in the tray.
    if (!object->IsShown()) return;
    if (const Ref<Object> inTray = BanShi::Instance()->CharaParentTrans->Child(EnumName(charaName))) {
        const Ref<CastMember> character = inTray->Get<CastMember>();
        if (character->IsGhost()) return;
        character->PutInScene(object->Position(), parentVessel, true);
    }
    object->Destroy();
}

Ref<CharacterThroughDoorPoint> CharacterThroughDoorPoint::ForLastRoom() {
    Ref<CharacterThroughDoorPoint> found;
    for (const auto& point : Scene::FindAll<CharacterThroughDoorPoint>()) {
        // If several points match, the last one found wins; if none does, the result is empty.
        if (Contains(point->lastSceneName, DontDestory::Instance()->lastSceneName)) found = point;
    }
    return found;
}
