/*
 * Makes a door take two taps, one to open it and one to go through. The open flag lives in
 * DoorType, whose Knock tells the door classes whether to change rooms, while DoorPictures and
 * DoorClips show the opening. Doors of both kinds register with ShutOnReturn at start, which puts
 * the flag back when a room has loaded. Main_LoadScene does without all this and leads on at the
 * first tap.
 */
#include "areas/doors/doors.h"

#include "core/app/dont_destory.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/areas.h"
#include "engine/rig/rig.h"

REGISTER(DoorType);
REGISTER(Main_OpenDoor);
REGISTER(BackDoor);
REGISTER(Main_OpenDoor_DB);
REGISTER(BackDoor_DB);
REGISTER(Main_LoadScene);
REGISTER(Main_NextSceneName, .role = Role::AuthoringAid);

namespace {

void GoForward(SceneNameType room) {
    DontDestory::Instance()->LoadSceneFakeAsync(room, true);
}

}  // namespace

void DoorType::Describe(Fields& fields) {
    FIELDS(nextSceneNameType, isDoorOpen, defaultIsOpen);
}

// Returns the flag as it was before the tap and leaves it true. From false, the first tap plays
// the sound and gives false, and the second is silent and gives true.
bool DoorType::Knock(SoundType openingSound) {
    if (!isDoorOpen) PlaySound(openingSound);
    return std::exchange(isDoorOpen, true);
}

void DoorType::ShutOnReturn(CallBack<> shut) {
    // Taken now and kept by value: the active room at the time of this call is the door's own,
    // while later events name whichever room is shown.
    const SceneNameType nowSceneName = MyGlobal::Instance()->ActiveScene_Enum;
    MyEvent::Instance()->LoadSceneDone.Add(this, [this, nowSceneName, shut = std::move(shut)](SceneNameType shown) {
        // The flag is reset whichever room appears, but the look of the door only when its own
        // room does.
        isDoorOpen = defaultIsOpen;
        if (shown == nowSceneName) shut();
    });
}

void DoorPictures::ShowOpen(bool open) const {
    SetActive(openDoor, open);
    SetActive(closeDoor, !open);
}

void DoorClips::Attach(Ref<Object> door) {
    const Ref<Rig> rig = door->GetInChildren<Rig>();
    // The clip playing now becomes the shut one, so this has to run before a knock starts the
    // opening clip.
    closeDoorName = rig->Current();
    door->Get<DoorType>()->ShutOnReturn({rig, [rig, clip = closeDoorName] { rig->Play(clip); }});
}

bool DoorClips::Knock(Ref<Object> door) const {
    if (door->Get<DoorType>()->Knock(Sound::openDoor)) return true;
    // Reached on the opening tap only; the tap that goes through leaves the rig as it is.
    door->GetInChildren<Rig>()->PlayOnce(openDoorName);
    return false;
}

void Main_OpenDoor::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(openDoor, closeDoor, openDoor_Sound);
}

void Main_OpenDoor::Check(Problems& problems) const {
    MyCollButton::Check(problems);
    problems.RequireComponent<DoorType>();
}

void Main_OpenDoor::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &Main_OpenDoor::DoorClick);
    Get<DoorType>()->ShutOnReturn({this, [this] { ShowOpen(false); }});
}

void Main_OpenDoor::DoorClick() {
    // Done before Knock on both taps; on the second the open picture is already showing, so
    // nothing changes.
    ShowOpen(true);
    if (Get<DoorType>()->Knock(openDoor_Sound)) GoForward(Get<DoorType>()->nextSceneNameType);
}

void BackDoor::Describe(Fields& fields) {
    BackScene::Describe(fields);
    FIELDS(openDoor, closeDoor);
}

void BackDoor::Check(Problems& problems) const {
    problems.RequireComponent<DoorType>();
    // Start uses both components without testing them, so a door lacking either must be reported
    // here.
    problems.RequireComponent<MyCollButton>();
}

void BackDoor::Start() {
    Get<MyCollButton>()->OnMouseClick.Add(this, [this] {
        ShowOpen(true);
        if (Get<DoorType>()->Knock(Sound::openDoor)) GoBack();
    });
    Get<DoorType>()->ShutOnReturn({this, [this] { ShowOpen(false); }});
}

void Main_OpenDoor_DB::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    // closeDoorName is not listed, because Attach fills it in from the rig.
    FIELDS(openDoorName);
}

void Main_OpenDoor_DB::Check(Problems& problems) const {
    TouchItem::Check(problems);
    problems.RequireComponent<DoorType>();
}

void Main_OpenDoor_DB::Start() {
    TouchItem::Start();
    MyOnTouchClick.Add(this, &Main_OpenDoor_DB::OpenDoor);
    Attach(object);
}

void Main_OpenDoor_DB::OpenDoor() {
    if (Knock(object)) GoForward(Get<DoorType>()->nextSceneNameType);
}

void BackDoor_DB::Describe(Fields& fields) {
    BackScene::Describe(fields);
    FIELDS(openDoorName);
}

void BackDoor_DB::Check(Problems& problems) const {
    problems.RequireComponent<DoorType>();
    problems.RequireComponent<MyCollButton>();
}

void BackDoor_DB::Start() {
    Get<MyCollButton>()->OnMouseClick.Add(this, &BackDoor_DB::OpenDoor);
    Attach(object);
}

void BackDoor_DB::OpenDoor() {
    if (Knock(object)) GoBack();
}

void Main_LoadScene::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(targetSceneName);
}

void Main_LoadScene::Start() {
    TouchItem::Start();
    MyOnTouchClick.Add(this, [this] { GoForward(targetSceneName); });
}

void Main_NextSceneName::Describe(Fields& fields) {
    FIELDS(nextSceneName);
}
