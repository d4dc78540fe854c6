/*
 * Lets a touch collect a potion once per room and keeps the find in the record. `Start` hides a
 * potion already found; otherwise it listens for the touch, and `SetCanDrag` puts up the twinkling
 * hint. `TMouseDown` saves the find first and then leaves the show to `FlyToTray`.
 */
#include "hospital/care/hidden_potion.h"

#include "behaviours/flying_star.h"
#include "characters/tray/tray.h"
#include "core/game_object_pool.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sorting_group.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "interaction/vessel.h"
#include "services/analytics/my_flurry.h"

REGISTER(FuHuoYaoInScene);

namespace {

constexpr Vec3 kJustInFront{0, 0, -0.01f};
constexpr int kAboveRoom = 2001;

}  // namespace

void FuHuoYaoInScene::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(sceneNameType, parentVessel, canCollect, sceneLToyHintObj);
}

void FuHuoYaoInScene::Check(Problems& problems) const {
    REQUIRE_FIELDS(sceneLToyHintObj);
    problems.RequireComponent<SpriteRenderer>();
    problems.RequireComponent<Collider>();
}

void FuHuoYaoInScene::Start() {
    const bool found = Record().FuHuoItemFind[sceneNameType];
    // The drawer follows the record: closed to goods until the find, open from the start on later
    // visits.
    if (parentVessel) parentVessel->SetVesselCanUse(found);
    if (found) return object->SetActive(false);

    canMove = false;
    MyOnTouchDown.Add(this, &FuHuoYaoInScene::TMouseDown);
    SetCanDrag(canTouch);
}

void FuHuoYaoInScene::SetCanDrag(bool canDrag) {
    canTouch = canDrag;
    if (!canDrag) {
        // Emptying `hintObj` here lets a later call with true create a new hint instead of finding
        // the old one.
        SetActive(std::exchange(hintObj, {}), false);
    } else if (!hintObj) {
        CreateHintObj();
    }
}

void FuHuoYaoInScene::CreateHintObj() {
    hintObj = Spawn(sceneLToyHintObj, Middle() + kJustInFront, object);
    hintObj->SetLocalScale(1);
    hintObj->Get<SortingGroup>()->order = Get<Renderer>()->order;
    hintObj->GetInChildren<Particles>()->SimulateIn(Parent());
}

Vec3 FuHuoYaoInScene::Middle() const {
    return {Get<Renderer>()->Bounds().Center(), object->Position().z};
}

void FuHuoYaoInScene::TMouseDown() {
    if (!canCollect) return;
    MyFlurry::LogEvent("收集复活药水的次数");
    PlaySound(Sound::collectLtool);
    // Takes the hint away, so that it does not fly along with the potion.
    SetCanDrag(false);

    MyDataInfo::Increase(Record().FuHuoPotion);
    Record().FuHuoItemFind[sceneNameType] = true;
    // Saved before the flight starts, so a flight cut short costs the player nothing.
    SaveRecord();
    if (parentVessel) parentVessel->SetVesselCanUse(true);
    RunEvenHidden(FlyToTray());
}

Routine FuHuoYaoInScene::FlyToTray() {
    const Ref<Object> holder =
        Object::Create(EnumName(sceneNameType) + "FuHuoYao", MyGlobal::Instance()->ActiveScene_Tf());
    // The holder sits at the middle of the picture, so the flight starts from there wherever the
    // object's own origin lies.
    holder->SetPosition(Middle());
    holder->Add<SortingGroup>()->order = kAboveRoom;
    object->SetParent(holder);
    Get<Renderer>()->order = kAboveRoom;

    co_await ShowOffAndFly(holder, BanShi::Instance()->Child("CollectPoint"));
}
