/*
 * Moves the view between the floors of the building and keeps everything tied to the shown floor
 * in step: bounds, sky, cabin and the shared floor index. A ride locks input, hides the cabin and
 * tweens the camera; its completion parks the cabin at the new floor and unlocks input. If another
 * room starts loading mid-ride, the ride is settled at once instead. Panels and buttons follow
 * through the events raised at the start and end.
 */
#include "areas/building/elevator.h"

#include "behaviours/day_and_night.h"
#include "characters/tray/tray.h"
#include "core/app/dont_destory.h"
#include "core/app/loading.h"
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/my_const.h"
#include "core/my_event.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/areas.h"
#include "engine/engine.h"
#include "engine/tween/moves.h"
#include "engine/ui/button.h"
#include "interaction/touch_frame.h"
#include "services/analytics/my_flurry.h"

REGISTER(MagicStation);

namespace {

// The camera waits this long before it moves off.
constexpr float kDoorSeconds = 1;
constexpr float kTraySeconds = 0.5f;
constexpr float kTrayDelaySeconds = 0.1f;
constexpr float kUnitsPerSecond = 10;
constexpr std::array kAnalyticsNames = {"负一层", "一层", "二层", "三层", "四层"};

// An index without a name gives nullopt, and both reports then do nothing.
std::optional<std::string> AnalyticsName(int floor) {
    if (floor < 0 || floor >= Count(kAnalyticsNames)) return std::nullopt;
    return kAnalyticsNames[floor];
}

void ReportLeaving(int floor) {
    if (const auto name = AnalyticsName(floor)) {
        MyFlurry::LogEvent(*name + "退出");
        MyFlurry::EndTime(*name + "时长");
    }
}

void ReportEntering(int floor) {
    if (const auto name = AnalyticsName(floor)) {
        MyFlurry::LogEvent(*name + "进入");
        MyFlurry::StartTime(*name + "时长");
    }
}

}  // namespace

void MagicStation::Describe(Fields& fields) {
    FIELDS(stationItems, ChangeWeather, groundFloorWingX);
}

void MagicStation::Check(Problems& problems) const {
    // The floor index runs from 0 to kTopFloor and is used directly as an index here, so the list
    // must have exactly that length.
    problems.Require(Count(stationItems) == kTopFloor + 1, "needs five floors");
    problems.RequireDescendants({"Train"});
}

void MagicStation::Awake() {
    train = Find("Train")->GetOrAdd<St_Train>();
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType room) {
        if (room == SceneNameType::School) ShowFloor();
    });
    // Only a load that leaves this room matters. Without this, the camera tween and the input lock
    // would outlast the room they were made for.
    MyEvent::Instance()->startLoadingScene.Add(this, [this] {
        if (DontDestory::Instance()->lastSceneName == SceneNameType::School) ForceFinshStation();
    });
}

void MagicStation::OnEnable() {
    nowState = stationItems.at(MyConst::Get().nowStationIndex);
}

void MagicStation::ShowFloor() {
    LogDebug("----nowState->{}", nowState->Name());
    StandOn(nowState);
    MoveCam::Instance()->SetCanUse(true);
    MainCameraObject()->SetY(nowState->thisTf()->XY().y);
    ParkCabin(nowState);
}

// Ignored while another ride runs. Otherwise it raises onStartInTunnel, updates the shared index,
// locks input and starts the camera; the rest happens in Arrive.
void MagicStation::RunNextStation(Ref<St_StationItem> nextStation) {
    // A ride begun behind the loading screen would carry off the next room's camera.
    if (!isFin || Loading::IsShowing()) return;
    isFin = false;
    LogDebug("---nextStation->{}", nextStation ? nextStation->Name() : "");
    ReportLeaving(MyConst::Get().lastStationIndex);
    onStartInTunnel();
    // Scaling to nothing hides the cabin while leaving its object active, so its components are
    // not disabled.
    train->object->SetLocalScale(0);

    int& index = MyConst::Get().nowStationIndex;
    // Without a given floor the index wraps: from 4, (4 + 1) % 5 is 0, the basement. The up and
    // down buttons have already stored their target in the index, and this stores the same value
    // again.
    index = nextStation ? IndexOf(stationItems, nextStation) : (index + 1) % Count(stationItems);
    LogDebug("---进入楼层->{}", index);
    ReportEntering(index);
    nextState = stationItems.at(index);
    LockInput();

    const Ref<Object> camera = MainCameraObject();
    const Vec2 target{ArrivalX(), nextState->thisTf()->XY().y};
    // Only the height sets the time: 20 units take 2 seconds, after the door delay, whatever the
    // sideways shift.
    const float duration = std::abs(target.y - camera->XY().y) / kUnitsPerSecond;
    LogDebug("--duration-->{}", duration);
    camTween.Replace(Move(camera, target, duration).Ease(OutSine).Delay(kDoorSeconds))
        .OnComplete(this, &MagicStation::Arrive);
}

/// A view near one end of the floor that it goes to arrives at that end; any other rises straight.
float MagicStation::ArrivalX() const {
    const float halfView = DontDestory::HalfScreenWidth_World();
    const float leftmost = nextState->lTf()->XY().x + halfView;
    const float rightmost = nextState->rTf()->XY().x - halfView;
    const float x = MainCameraObject()->XY().x;
    const bool leavesTheWing = MyConst::Get().lastStationIndex == kGroundFloor && x > groundFloorWingX;
    return leavesTheWing ? rightmost : Clamp(x, leftmost, rightmost);
}

// While onStartInStation is raised, nowState is still the floor left behind, though
// nowStationIndex already names the new one. OnInStation comes last, when the ride is marked
// finished and input works again.
void MagicStation::Arrive() {
    ParkCabin(nextState);
    onStartInStation();
    StandOn(std::exchange(nextState, nullptr));
    UnlockInput();
    MoveCam::Instance()->ForceTouchUp(true);
    MoveCam::Instance()->ResetPosX();
    isFin = true;
    train->object->SetLocalScale(1);
    OnInStation();
    PlaySound(Sound::diantiOpenRight);
}

void MagicStation::ForceFinshStation() {
    if (isFin) return;
    LogDebug("----强制切换完车站-----动画没播完");
    // The tween goes first, so that it no longer moves the camera that is placed by hand below.
    // Only the height is set; x stays where the ride had brought it. OnInStation is not raised on
    // this path.
    camTween.Kill();
    ParkCabin(nextState);
    MoveCam::Instance()->ForceTouchUp(false);
    StandOn(std::exchange(nextState, nullptr));
    MainCameraObject()->SetY(nowState->thisTf()->XY().y);
    UnlockInput();
    isFin = true;
    onStartInStation();
}

void MagicStation::LockInput() {
    // Fingers are lifted before touch is switched off, so that no press or drag is left waiting
    // for its release.
    TouchFrame::Instance()->ForceUpAllFinger();
    TouchFrame::Instance()->allTouchCanUse = false;
    MoveCam::Instance()->ForceTouchUp(false);
    BanShi::Instance()->CloseBanShi(kTraySeconds, kTrayDelaySeconds);
    BanShi::Instance()->open_Btn->interactable = false;
}

// Every ride that locks input must come through here, by arriving or by being settled early.
void MagicStation::UnlockInput() {
    BanShi::Instance()->open_Btn->interactable = true;
    TouchFrame::Instance()->allTouchCanUse = true;
}

// The parent matters beyond position: the cabin looks for its shut door among its parent's
// children, so this also decides which door governs its drop targets.
void MagicStation::ParkCabin(Ref<St_StationItem> floor) {
    train->object->SetParent(floor->Elevator(), Keep::LocalPose);
    train->object->SetLocalPosition({});
}

void MagicStation::StandOn(Ref<St_StationItem> floor) {
    // Must be set before SetWeatherPos, which reads it.
    nowState = floor;
    SetLRPoint(floor);
    SetWeatherPos();
}

void MagicStation::SetLRPoint(Ref<IStation> tarState) {
    MyGlobal::Instance()->leftRange = tarState->lTf();
    MyGlobal::Instance()->rightDownRange = tarState->rTf();
}

void MagicStation::SetWeatherPos() {
    ChangeWeather->SetParent(nowState->thisTf());
    // The marker's position is local to the floor, so the sky has to be parented to that floor for
    // the copied value to fit.
    ChangeWeather->SetLocalPosition(nowState->WeatherHeight()->LocalPosition());
    const Ref<SunTfMove> sun = ChangeWeather->Get<SunTfMove>();
    sun->LeftMinX = nowState->sunLeftMinX;
    sun->RightMaxX = nowState->sunRightMaxX;
}
