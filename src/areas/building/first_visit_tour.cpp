/*
 * Plays a single camera tour on the first visit: up to the roof, then across it, with the mask
 * panel shown throughout. When it ends, the shared index, the elevator, the roof's panel and the
 * buttons are told that the roof is now the floor shown. Loading another room stops the tour early
 * and skips that step.
 */
#include "areas/building/first_visit_tour.h"

#include "areas/building/elevator.h"
#include "areas/building/elevator_buttons.h"
#include "areas/building/elevator_panel.h"
#include "core/camera/scene_property.h"
#include "core/interface/game_ui.h"
#include "core/my_const.h"
#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "engine/engine.h"
#include "engine/tween/axis_moves.h"

REGISTER(StationAutoCtrl);

namespace {

constexpr float kClimbSeconds = 4;
constexpr float kCrossSeconds = 2;

Ref<St_StationItem> Roof() {
    return MagicStation::Instance()->stationItems.at(MagicStation::kTopFloor);
}

}  // namespace

void StationAutoCtrl::Describe(Fields& fields) {
    FIELDS(roofViewX);
}

void StationAutoCtrl::Start() {
    // The flag is cleared and saved before anything plays, so a tour that is broken off does not
    // come back at the next start.
    if (!std::exchange(Record().FirstEnterSchool, false)) return;
    SaveRecord();
    MyEvent::Instance()->LoadSceneDone.AddOnce(this, &StationAutoCtrl::Begin);
}

void StationAutoCtrl::Begin() {
    MyEvent::Instance()->startLoadingScene.Add(this, &StationAutoCtrl::Stop);
    GameUI::Instance()->ShowUI(UIPanelEnum::UI_MaskPanel);
    camTween.Replace(MoveY(MainCameraObject(), Roof()->thisTf()->XY().y, kClimbSeconds))
        .OnComplete(this, &StationAutoCtrl::CrossTheRoof);
}

void StationAutoCtrl::CrossTheRoof() {
    camTween.Replace(MoveX(MainCameraObject(), roofViewX, kCrossSeconds));
    // Lasts as long as the crossing, so Finish runs when the camera is due at roofViewX.
    lastWait = After(kCrossSeconds, [this] { Finish(); });
}

void StationAutoCtrl::Finish() {
    // Set before GreyDeadEnds, which reads it. StandOn moves no camera, and the tour has already
    // brought it here.
    MyConst::Get().nowStationIndex = MagicStation::kTopFloor;
    MagicStation::Instance()->StandOn(Roof());
    // The panel still locks the floor that the tour began on.
    Roof()->Elevator()->GetInChildren<St_StationSigns>()->SetAllSignCanClick(true);
    Scene::FindFirst<DianTi_Btn>()->GreyDeadEnds();
    Stop();
}

void StationAutoCtrl::Stop() {
    // Ends both a finished and an interrupted tour. The listener is removed so that later room
    // loads do not hide a mask panel shown by something else.
    MyEvent::Instance()->startLoadingScene.Remove(this, &StationAutoCtrl::Stop);
    camTween.Kill();
    lastWait.Stop();
    GameUI::Instance()->HideUI(UIPanelEnum::UI_MaskPanel);
}
