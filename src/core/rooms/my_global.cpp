/*
 * Keeps track of which room is shown and fits the camera, music, bounds and dropped items to it.
 * `Awake` registers the placed rooms and subscribes to the room events; `OpenFirstRoom` then sends
 * the first room through the same `LoadSceneDone` and `CloseLoading` events as a later switch. On
 * a switch, `SaveCamPos` notes the camera's place while the old room is still current, and
 * `OnRoomShown` sets up the new one.
 */
#include "core/rooms/my_global.h"

#include "characters/character.h"
#include "core/app/dont_destory.h"
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/room_slots.h"
#include "core/rooms/room_analytics.h"
#include "core/rooms/room_plan.h"
#include "core/sound/audio_manager.h"
#include "engine/content/load_request.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/tween/axis_moves.h"
#include "services/adverts/banner_advert.h"

// First, so that the bounds are set before any room hears that it is shown.
REGISTER(MyGlobal, .order = -100);

namespace {

constexpr float kFirstCloseSeconds = 0.5f;
constexpr float kTrayDrop = 1.3f;
constexpr float kAboveScreenEdge = 0.2f;

void PlayRoomMusic(SceneNameType room) {
    // A room's music is found by name, the room's own name followed by `_Bg`; a room without such
    // a sound gets `kNoSound`.
    const SoundType music = ParseEnum<SoundType>(EnumName(room) + "_Bg").value_or(kNoSound);
    const Ref<AudioManager> audio = AudioManager::Instance();
    // A track that is already playing audibly is not restarted, so rooms that share it run on
    // without a break.
    if (audio->musicAudioSource->volume == 0 || audio->GetNowMusicClipName() != EnumName(music))
        audio->PlayMusic(music, true);
}

}  // namespace

void MyGlobal::Describe(Fields& fields) {
    FIELDS(sceneObj, referenceCamera, UiCanvasMy, ColorEffect);
    FIELDS(hideBanshiScenes, hideLToolBanScenes, hideBackBtnScenes, showDianTiBtnScenes, unUseDayLightScenes);
}

Ref<Object> MyGlobal::ShowColorEffect(int colorId, Vec3 position, Ref<Object> parent) const {
    constexpr int kFountainsId = 4;
    constexpr float kFountainsDrop = 1;
    if (colorId < 0 || colorId >= Count(ColorEffect)) return {};
    const Ref<Object> effect = Spawn(ColorEffect[colorId], position, parent);
    if (colorId == kFountainsId) {
        const Vec3 place = effect->LocalPosition();
        effect->SetLocalPosition({place.x, place.y - kFountainsDrop, 0});
        // An effect with fewer than two children is allowed.
        for (int i = 0; i < std::min(2, effect->ChildCount()); ++i) effect->Child(i)->SetActive(true);
    }
    return effect;
}

void MyGlobal::Check(Problems& problems) const {
    for (const Ref<Object>& room : sceneObj) {
        // `Awake` and `InitSceneEnum` call `value()` on the parsed name, which throws for an
        // object that is not named after a room.
        problems.Require(ParseEnum<SceneNameType>(room->name).has_value(), room->name + " is not the name of a room");
    }
}

void MyGlobal::Awake() {
    SceneProperty::Instance()->SetMainCam_Func = Camera::Main;
    ondragParent = MainCameraObject();
    LastCamPosY = ondragParent->XY().y;
    // The first room's events and `ActiveScene_Tf` depend on this.
    ActiveScene_Enum = InitSceneEnum();
    for (const Ref<Object>& room : sceneObj)
        allSceneObj.try_emplace(ParseEnum<SceneNameType>(room->name).value(), room);

    const Ref<MyEvent> events = MyEvent::Instance();
    events->GetMyData.Add(this, &MyGlobal::SaveCamPos);
    AdMobBannerAds::Instance()->ShowBanner();
    events->CloseLoading.Add(this, [] { AdMobBannerAds::Instance()->ShowBanner(); });
    events->LoadSceneDone.Add(this, &MyGlobal::OnRoomShown);
}

SceneNameType MyGlobal::InitSceneEnum() const {
    for (const Ref<Object>& room : sceneObj) {
        if (room->IsActive()) return ParseEnum<SceneNameType>(room->name).value();
    }
    return kNoRoom;
}

Routine MyGlobal::OpenFirstRoom() {
    // Gives other components time to subscribe: `Back_Btn`, for one, does so in its `Start`, and
    // would miss the first `LoadSceneDone` if it came earlier.
    co_await NextFrame();
    const Ref<Object> listener = AudioManager::Instance()->listenerCtrl->object;
    listener->SetParent(MainCameraObject());
    // The listener travels with the camera but is put at depth 0 instead of the camera's own
    // depth.
    listener->SetPosition({MainCameraObject()->XY(), 0});

    co_await LoadBanShi();
    co_await NextFrame();
    MyEvent::Instance()->_LoadSceneDone(ActiveScene_Enum);
    co_await Seconds(kFirstCloseSeconds);
    MyEvent::Instance()->_CloseLoading(ActiveScene_Enum);
}

Routine MyGlobal::LoadBanShi() {
    // The tray is recognised by the name given to it below, so a second call adds no second tray.
    if (MainCameraObject()->Child("BanShi")) co_return;
    const Ref<LoadRequest> request = LoadRequest::ForTemplate("Banshi/RenBanshiCanvas");
    while (!request->IsDone()) co_await NextFrame();
    // If no tray can be made, the room still opens without one.
    if (const Ref<Object> tray = Instantiate(request->Result(), Vec3(), MainCameraObject())) {
        tray->name = "BanShi";
        tray->SetSiblingIndex(0);
    }
}

void MyGlobal::OnRoomShown(SceneNameType room) {
    PlayRoomMusic(room);
    // `ActiveScene_Enum` must already name the new room, and `allSceneObj` must hold it. Either
    // bound may come out empty.
    leftRange = ActiveScene_Tf()->Child("Left");
    rightDownRange = ActiveScene_Tf()->Child("Right");
    // Last of all, when the building has narrowed the bounds to one floor.
    After(EndOfFrame(), [this, room] { SetCamPos(room); });
    RecordRoom(DontDestory::Instance()->lastSceneName, room);
}

Ref<Object> MyGlobal::ActiveScene_Tf() const {
    const auto room = allSceneObj.find(ActiveScene_Enum);
    return room == allSceneObj.end() ? nullptr : room->second;
}

const std::vector<Ref<Character>>& MyGlobal::AllChara() {
    // The scene is searched until something is found and the list is then kept, so a character
    // created later is not in it.
    if (_allChara.empty()) _allChara = Scene::FindAll<Character>();
    return _allChara;
}

Vec2 MyGlobal::ReferencePoint(Vec2 screenPosition) const {
    return referenceCamera->ScreenToWorld(screenPosition);
}

Vec2 MyGlobal::Fit_InScene(Ref<Component> dropGoods, Vec3 dropPos) const {
    // Needs a collider on the item and both bounds in the room. With bounds at -10 and 10 and an
    // item 4 wide, `reach` is 2, so a drop at x 11 lands at 8. Height is limited downwards only.
    const float reach = dropGoods->Get<Collider>()->Bounds().Width() / 2;
    const Vec2 corner = rightDownRange->XY();
    return {Clamp(dropPos.x, leftRange->XY().x + reach, corner.x - reach), std::max(dropPos.y, corner.y)};
}

Vec2 MyGlobal::Fit_InScreen(Ref<Collider> coll2D, Vec3 dropPos) const {
    const Ref<SceneProperty> view = SceneProperty::Instance();
    const Vec2 centre = MainCameraObject()->XY();
    // With the camera at x 5, a half screen of 9 and an item 2 wide, `play` is 8, and x is held
    // between -3 and 13.
    const float play = view->HalfScreenWidth_World() - coll2D->Bounds().Width() / 2;
    const float bottom = centre.y - view->HalfScreenHeight_World();
    return {Clamp(dropPos.x, centre.x - play, centre.x + play),
            dropPos.y < bottom ? bottom + kAboveScreenEdge : dropPos.y};
}

void MyGlobal::SaveCamPos() {
    sceneCamPos[ActiveScene_Enum] = MainCameraObject()->XY().x;
}

void MyGlobal::SetCamPos(SceneNameType room) {
    const Ref<Object> camera = MainCameraObject();
    // `SaveCamPos` makes the entry when a room is left, so a missing one means a first visit.
    const bool visited = sceneCamPos.contains(room);
    const auto shown = allSceneObj.find(room);
    const Ref<RoomPlan> plan = shown == allSceneObj.end() ? nullptr : shown->second->Get<RoomPlan>();
    // The test is on the optional, not on its number, so a first view at x 0 counts as given.
    if (const std::optional<float> firstView = plan ? plan->firstViewX : std::nullopt) {
        camera->SetX(visited ? sceneCamPos[room] : *firstView);
        if (room != SceneNameType::School) camera->SetY(0);
    } else if (!visited) {
        camera->SetX(FittedFirstView());
    }
    camera->SetY(MoveCam::Instance()->GetYPosInLine());
    // The building's floors differ in width, but share one remembered place.
    if (room == SceneNameType::School) MoveCam::Instance()->ResetPosX();
}

float MyGlobal::FittedFirstView() const {
    if (!leftRange || !rightDownRange) return 0;
    const float left = leftRange->XY().x, right = rightDownRange->XY().x;
    // Puts the view's left edge on the left bound, or centres a room narrower than the screen.
    // With a half screen of 9, bounds of -20 and 20 give -11, while -5 and 5 give 0 instead of 4.
    return std::min(left + DontDestory::HalfScreenWidth_World(), (left + right) / 2);
}

// `positive` lowers the view. With a camera path it is the path that moves, and the camera takes
// its height from it at each update; without one the camera moves itself.
void MyGlobal::MoveY(bool positive, float duration) {
    const Ref<Object> camera = MainCameraObject();
    const Easing ease = positive ? InQuad : OutQuart;
    if (const Ref<Object> path = MoveCam::Instance()->camPath_Tf) {
        // The `::` picks the tween function; a plain `MoveY` would find this method. The path's
        // resting height is taken to be 0.
        camMoveYTween.Replace(::MoveY(path, positive ? -kTrayDrop : 0, duration).Ease(ease)).OnUpdate(this, [camera] {
            camera->SetY(MoveCam::Instance()->GetYPosInLine());
        });
    } else {
        // Noted before the move, as the way back ends here: from 2 the camera sinks to 0.7 and
        // returns to 2.
        if (positive) LastCamPosY = camera->XY().y;
        camMoveYTween.Replace(::MoveY(camera, positive ? LastCamPosY - kTrayDrop : LastCamPosY, duration).Ease(ease));
    }
}
