/*
 * Handles the floor map: its room buttons and the panning of its camera. A button shrinks while
 * pressed, and its click logs an event, picks the floor where the building is the goal, and loads
 * the room. CamCtrl follows the pointer frame by frame and turns the last frame's travel into a
 * glide on release, with both kinds of movement limited by PlaceAfter.
 */
#include "areas/floor_map/floor_map.h"

#include "core/app/dont_destory.h"
#include "core/app/loading.h"
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/my_const.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "engine/input/input.h"
#include "engine/tween/moves.h"
#include "engine/tween/scales.h"
#include "services/analytics/my_flurry.h"

REGISTER(SelectRoom);
REGISTER(SR_RoomItem);
REGISTER(CamCtrl);

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.05f, kReleaseSeconds = 0.1f;

// Rooms missing here log nothing from this table; School is left out because ChooseFloor logs its
// own event for each floor.
const std::map<SceneNameType, std::string> kButtonEvents = {
    {SceneNameType::MagicShop, "楼层导图页面外科按钮的点击次数"},
    {SceneNameType::MagicStation, "楼层导图页面口腔室按钮的点击次数"},
    {SceneNameType::WonderRoom, "楼层导图页面维修室按钮的点击次数"},
    {SceneNameType::MiniWorld, "楼层导图页面妇产科按钮的点击次数"},
    {SceneNameType::HugeWorld, "楼层导图页面急诊按钮的点击次数"},
    {SceneNameType::DarkMagic, "楼层导图页面病房按钮的点击次数"},
    {SceneNameType::Home, "楼层导图页面精神科按钮的点击次数"},
    {SceneNameType::WuGuan, "楼层导图页面五官科按钮的点击次数"},
    {SceneNameType::GengYiShi, "楼层导图页面更衣室按钮的点击次数"},
    {SceneNameType::ZhengXing, "楼层导图页面整容科按钮的点击次数"},
};

}  // namespace

void SR_RoomItem::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(sceneType);
}

void SR_RoomItem::Start() {
    MyCollButton::Start();
    OnMouseDown_.Add(this, [this] { ScaleTo(kPressedScale, kPressSeconds); });
    OnMouseUp_.Add(this, [this] { ScaleTo(1, kReleaseSeconds); });
    OnMouseClick.Add(this, &SR_RoomItem::MouseClick);
}

void SR_RoomItem::ScaleTo(float scale, float seconds) {
    scaleTween.Replace(Scale(this, scale, seconds));
}

void SR_RoomItem::MouseClick() {
    // A second finger must not change the floor that the first one chose.
    if (Loading::IsShowing()) return;
    // The floor is stored before the load starts, so the index is in place by the time the room
    // comes up.
    if (sceneType == SceneNameType::School) ChooseFloor();
    if (kButtonEvents.contains(sceneType)) MyFlurry::LogEvent(kButtonEvents.at(sceneType));
    // ZhengXing has a button whose clicks are counted but lead nowhere.
    if (sceneType != SceneNameType::ZhengXing) DontDestory::Instance()->LoadSceneFakeAsync(sceneType, true);
}

void SR_RoomItem::ChooseFloor() const {
    // The position in this list is the station index, from 0 for "fuyi" to 4 for "silou". Another
    // name gives a negative result and leaves the current floor as it was.
    const int floor = IndexOf(std::vector<std::string>{"fuyi", "yilou", "erlou", "sanlou", "silou"}, Name());
    if (floor < 0) return;
    MyConst::Get().nowStationIndex = floor;
    // Index 0 is logged as floor -1, the others as themselves, so "erlou" logs 2.
    MyFlurry::LogEvent(fmt::format("楼层导图右侧{}楼按钮的点击次数", floor == 0 ? -1 : floor));
}

void CamCtrl::Describe(Fields& fields) {
    FIELDS(canMoveCam, ldTf, ruTf);
}

void CamCtrl::Update() {
    if (!canMoveCam) return;
    const Ref<Object> camera = MainCameraObject();
    const Vec2 nowRefPos = MyGlobal::Instance()->ReferencePoint(Input::PointerPosition());
    if (Input::PointerDown()) {
        camMoveTween.Kill();
        // A press that begins on the interface never takes hold of the map, though it does stop a
        // glide.
        isHeld = !DontDestory::IsPointerHitUI(Input::PointerPosition());
        lastRefPos = nowRefPos;
    }
    if (!isHeld) return;

    if (Input::PointerUp()) {
        isHeld = false;
        // Clamped before the duration is worked out, so a glide that the edge cuts short also
        // takes less time and keeps its speed.
        const Vec3 target = PlaceAfter(disBetweenFrame * CameraGlide::kReach);
        camMoveTween.Replace(
            Move(camera, target, (target - camera->Position()).Length() / CameraGlide::kUnitsPerSecond));
    } else {
        // Old place minus new, so the camera moves against the finger: from x 300 to 290 it gains
        // 10. In the frame of the press both are equal, which clears the travel left from an
        // earlier drag.
        disBetweenFrame = std::exchange(lastRefPos, nowRefPos) - nowRefPos;
        camera->SetPosition(PlaceAfter(disBetweenFrame));
    }
}

void CamCtrl::OnDisable() {
    // The release may come while this is disabled, so the hold is dropped here.
    isHeld = false;
    camMoveTween.Kill();
}

Vec3 CamCtrl::PlaceAfter(Vec2 travel) const {
    const Vec3 now = MainCameraObject()->Position(), least = ldTf->Position(), most = ruTf->Position();
    // A screen wider than the ends are apart shows their middle.
    const float half = std::min(SceneProperty::Instance()->HalfScreenWidth_World(), (most.x - least.x) / 2);
    // With ends at x 0 and 20 and a half width of 6, the camera stays between 6 and 14. Vertical
    // travel moves it in z, and its height is kept.
    return {Clamp(now.x + travel.x, least.x + half, most.x - half), now.y, Clamp(now.z + travel.y, least.z, most.z)};
}
