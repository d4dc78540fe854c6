/*
 * Connects the up and down buttons to the elevator. A press works out the neighbouring floor,
 * stores the old and new index in the shared state and asks the elevator to ride. The elevator's
 * events lock the buttons and raise the mask panel for the length of a ride, then refresh which
 * button is grey.
 */
#include "areas/building/elevator_buttons.h"

#include "areas/building/elevator.h"
#include "core/app/dont_destory.h"
#include "core/interface/game_ui.h"
#include "core/my_const.h"
#include "core/my_event.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "services/analytics/my_flurry.h"

REGISTER(DianTi_Btn);

void DianTi_Btn::Describe(Fields& fields) {
    FIELDS(Up_Btn, Down_Btn, putGray);
}

void DianTi_Btn::Start() {
    MyEvent::Instance()->LoadSceneDone.Add(this, &DianTi_Btn::OnRoomShown);
    Up_Btn->onClick.Add(this, &DianTi_Btn::DianTiUp);
    Down_Btn->onClick.Add(this, &DianTi_Btn::DianTiDown);
}

void DianTi_Btn::OnRoomShown(SceneNameType room) {
    const bool shown = Contains(MyGlobal::Instance()->showDianTiBtnScenes, room);
    Up_Btn->object->SetActive(shown);
    Down_Btn->object->SetActive(shown);
    if (room != SceneNameType::School) return;
    // The room can be shown many times, but the handlers are added once; adding them again would
    // run each of them repeatedly per ride.
    if (!std::exchange(isRegister, true)) ListenToElevator();
    GreyDeadEnds();
}

void DianTi_Btn::ListenToElevator() {
    const Ref<MagicStation> elevator = MagicStation::Instance();
    elevator->onStartInTunnel.Add(this, [this] {
        GameUI::Instance()->ShowUI(UIPanelEnum::UI_MaskPanel);
        canClick = false;
    });
    // Not left to `OnInStation`, which a ride that is cut short never raises.
    elevator->onStartInStation.Add(this, [this] {
        GameUI::Instance()->HideUI(UIPanelEnum::UI_MaskPanel);
        canClick = true;
    });
    elevator->OnInStation.Add(this, &DianTi_Btn::GreyDeadEnds);
}

void DianTi_Btn::RideBy(int floors) {
    MyConst& shared = MyConst::Get();
    const int target = shared.nowStationIndex + floors;
    // Dead ends are refused here: Up on floor 4 gives 5, past the top, and Down on floor 0 gives
    // -1.
    if (!canClick || target < MagicStation::kBasement || target > MagicStation::kTopFloor) return;

    MyFlurry::LogEvent("楼层切换按钮的点击次数");
    DontDestory::PlayClickSound();
    // The old index is kept in the same step, because the ride needs it to report the floor left
    // and to choose where the camera arrives.
    shared.lastStationIndex = std::exchange(shared.nowStationIndex, target);
    const Ref<MagicStation> elevator = MagicStation::Instance();
    elevator->RunNextStation(elevator->stationItems.at(target));
    // Up has a floor above it again as soon as the ride leaves the roof, so it does not wait for
    // arrival.
    if (shared.lastStationIndex == MagicStation::kTopFloor) SetGrey(Up_Btn, false);
}

void DianTi_Btn::GreyDeadEnds() {
    const int floor = MyConst::Get().nowStationIndex;
    SetGrey(Up_Btn, floor == MagicStation::kTopFloor);
    SetGrey(Down_Btn, floor == MagicStation::kBasement);
}

// Changes the look only; a grey button still receives clicks, and RideBy turns them down.
void DianTi_Btn::SetGrey(Ref<Button> button, bool grey) {
    button->Get<UiImage>()->look.shade = grey ? putGray : Shade::Plain;
}
