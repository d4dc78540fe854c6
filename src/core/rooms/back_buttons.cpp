/*
 * Leads the player out of a room when a back button is pressed. `BackButton::Start` attaches one
 * click handler, which calls the virtual `GoBack`; the overrides choose `backSceneName` and leave
 * the loading to `BackScene::GoBack`.
 */
#include "core/rooms/back_buttons.h"

#include "core/app/dont_destory.h"
#include "core/app/loading.h"
#include "core/my_const.h"
#include "core/my_event.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "core/rooms/room_plan.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/ui/button.h"

REGISTER(Back_Btn);
REGISTER(BackLastScene_Btn);

void BackScene::Describe(Fields& fields) {
    FIELDS(backSceneName);
    OPERATION(GoBack);
}

void BackScene::GoBack() {
    DontDestory::Instance()->LoadSceneFakeAsync(backSceneName, false);
}

void BackButton::SetBtnCanUse(bool usable) {
    Get<Button>()->interactable = usable;
}

void BackButton::Check(Problems& problems) const {
    problems.RequireComponent<Button>();
}

void BackButton::Start() {
    Get<Button>()->onClick.Add(this, [this] {
        // A press during a room switch is dropped, so that it cannot start a second one.
        if (Loading::IsShowing()) return;
        PlaySound(Sound::returnLastStep);
        GoBack();
    });
}

void Back_Btn::Start() {
    // This override replaces the base's `Start`, so without the call the button would have no
    // click handler.
    BackButton::Start();
    const auto showIn = [this](SceneNameType room) {
        object->SetActive(!Contains(MyGlobal::Instance()->hideBackBtnScenes, room));
    };
    // Undoes an earlier `SetBtnCanUse(false)` at the next switch.
    MyEvent::Instance()->startLoadingScene.Add(this, [this] { SetBtnCanUse(true); });
    MyEvent::Instance()->LoadSceneDone.Add(this, showIn);
}

void Back_Btn::GoBack() {
    const Ref<MyGlobal> global = MyGlobal::Instance();
    LogDebug("----MyGlobal.Instance.ActiveScene_Enum->{}", EnumName(global->ActiveScene_Enum));
    const Ref<Object> room = global->ActiveScene_Tf();
    const Ref<RoomPlan> plan = room ? room->Get<RoomPlan>() : nullptr;
    // Set before the load begins, so that the building opens at this room's floor. A room without
    // a floor leaves the index as it was.
    if (plan && plan->buildingFloor) MyConst::Get().nowStationIndex = *plan->buildingFloor;
    backSceneName = plan ? plan->backTo : SceneNameType::School;
    BackScene::GoBack();
}

void BackLastScene_Btn::GoBack() {
    backSceneName = SceneNameType::School;
    BackScene::GoBack();
}
