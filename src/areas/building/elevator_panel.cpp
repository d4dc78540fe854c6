/*
 * Runs the floor signs beside an elevator door and the door itself. A pressed sign swells, then
 * starts the ride; the elevator's events shut the door, refresh the signs and open the door again.
 * Each panel listens for itself, so the doors of all panels move together, not just those at the
 * two ends of a ride. Which sign is locked follows from the shared floor index.
 */
#include "areas/building/elevator_panel.h"

#include "areas/building/elevator.h"
#include "core/my_const.h"
#include "core/my_event.h"
#include "core/room_slots.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/areas.h"
#include "engine/engine.h"
#include "engine/rig/rig.h"
#include "engine/tween/scales.h"
#include "interaction/tap_target.h"

REGISTER(St_StationSigns);

namespace {

constexpr float kPressedScale = 1.2f;
constexpr float kPressSeconds = 0.15f;

}  // namespace

void SignItemInfo::Describe(Fields& fields) {
    FIELDS(stationIndex, collButton);
}

void St_StationSigns::Describe(Fields& fields) {
    FIELDS(signItems, Closed, Opened);
}

void St_StationSigns::Start() {
    for (int i = 0; i < Count(signItems); ++i) {
        signItems[i].collButton->OnMouseClick.Add(this, [this, i] { Press(i); });
    }

    const Ref<MagicStation> elevator = MagicStation::Instance();
    elevator->onStartInTunnel.Add(this, [this] {
        LogDebug("---点击电梯楼层");
        CloseDoor(false);
    });
    elevator->onStartInStation.Add(this, [this] {
        LogDebug("---电梯开始");
        ChangeSign();
    });
    elevator->OnInStation.Add(this, [this] {
        LogDebug("---电梯到达后");
        CloseDoor(true);
    });
    // The floor map and the back button change the floor without a ride.
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType room) {
        if (room == SceneNameType::School) ChangeSign();
    });
    // Sets the signs for the current floor at once, without waiting for a ride or a room load.
    ChangeSign();
}

void St_StationSigns::Press(int position) {
    // Copied, so that the callbacks below own their sign and do not refer into the list.
    const SignItemInfo sign = signItems[position];
    if (!Closed->IsActive()) PlaySound(Sound::diantiCloseRight);
    LogDebug("---item.stationIndex->{}; index->{}", sign.stationIndex, position);
    // The ride waits until the sign has swollen. The floor being left is stored just before it
    // starts, as RunNextStation requires.
    Scale(sign.collButton, kPressedScale, kPressSeconds).OnComplete(this, [this, sign] {
        MyConst::Get().lastStationIndex = MyConst::Get().nowStationIndex;
        Scale(sign.collButton, 1, kPressSeconds);
        const Ref<MagicStation> elevator = MagicStation::Instance();
        elevator->RunNextStation(elevator->stationItems.at(sign.stationIndex));
        // Stays in force until the ride ends, when ChangeSign frees the signs again.
        SetAllSignCanClick(false);
    });
}

void St_StationSigns::CloseDoor(bool isOpened) {
    // A door already in the wanted state is left alone, so its animation does not play twice, for
    // instance when the switch has shut it before a ride.
    if (Opened->IsActive() == isOpened) return;
    Opened->SetActive(isOpened);
    Closed->SetActive(!isOpened);
    // Open and shut are separate objects with their own rigs; the one just made active plays its
    // current animation once.
    const Ref<Rig> leaves = (isOpened ? Opened : Closed)->Get<Rig>();
    leaves->PlayOnce(leaves->Current());
}

void St_StationSigns::ChangeSign() {
    // All are freed first, which also releases the sign of the previous floor. If no sign matches
    // the index, all stay usable.
    SetAllSignCanClick(true);
    const auto here = std::ranges::find(signItems, MyConst::Get().nowStationIndex, &SignItemInfo::stationIndex);
    if (here != signItems.end()) here->collButton->canClick = false;
}

void St_StationSigns::SetAllSignCanClick(bool canClick) {
    for (const SignItemInfo& sign : signItems) sign.collButton->canClick = canClick;
}
