/*
 * Switches rooms behind the loading screen without changing the scene. LoadSceneFakeAsync settles
 * the target and the way back, ShowLoading hands Loading its callbacks, BeginSwitch runs once the
 * screen is up and FinishSwitch once the bar is full. A built room is kept in allSceneObj and from
 * then on just switched on and off. sceneNameLayer is the stack of rooms to return to.
 */
#include "characters/tray/tray.h"
#include "core/app/dont_destory.h"
#include "core/app/loading.h"
#include "core/interface/game_ui.h"
#include "core/interface/sign_in.h"
#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "core/sound/audio_manager.h"
#include "engine/content/load_request.h"

namespace {

constexpr float kStoreRoomSeconds = 1.5f;
constexpr int kAnnounceFrames = 2;
constexpr float kCloseSeconds = 0.5f;

std::string TemplatePath(SceneNameType room) {
    return "SceneObjs/" + EnumName(room);
}

bool IsBuilt(SceneNameType room) {
    return MyGlobal::Instance()->allSceneObj.contains(room);
}

void KeepRoom(SceneNameType room, Ref<Object> built) {
    const Ref<MyGlobal> global = MyGlobal::Instance();
    built->SetParent(global->object);
    global->allSceneObj[room] = built;
}

/// The first return to the floor map starts the seven-day sign-in.
void StartSignIn() {
    LogDebug("---显示7日签到->{0}; nextScene->{0}", EnumName(SceneNameType::SelectRoom));
    Record().OpenGameTimes = 1;
    SaveRecord();
    const Ref<LayerDaily> calendar = GameUI::Instance()->Child("LayerDaily")->Get<LayerDaily>();
    calendar->SetCanStart(true);
    calendar->Init();
}

}  // namespace

void DontDestory::LoadSceneFakeAsync(SceneNameType next, bool inOrOut) {
    if (Loading::IsShowing()) return;
    if (!inOrOut && next == kNoRoom) {
        // Peeks here and pops after the existence check, so a refused switch leaves the stack as
        // it was. Entering a room from SelectRoom pushes SelectRoom; leaving it with kNoRoom finds
        // that here.
        next = sceneNameLayer.empty() ? SceneNameType::SelectRoom : sceneNameLayer.back();
    }
    if (!IsBuilt(next) && !Template::Exists(TemplatePath(next))) {
        LogError("there is no room \"{}\"", TemplatePath(next));
        return;
    }

    lastSceneName = MyGlobal::Instance()->ActiveScene_Enum;
    nextSceneName = next;
    if (inOrOut) {
        sceneNameLayer.push_back(lastSceneName);
    } else if (!sceneNameLayer.empty()) {
        sceneNameLayer.pop_back();
    }
    ShowLoading(inOrOut);
}

void DontDestory::ShowLoading(bool inOrOut) {
    // A room that is already built needs no request and reports progress 1, so minDuration alone
    // paces its bar.
    const Ref<LoadRequest> request =
        IsBuilt(nextSceneName) ? nullptr : LoadRequest::ToBuild(TemplatePath(nextSceneName));
    allowCloseLoading = false;
    Loading::Instance()->Load_ByProgress({
        .updateProgressHandle = [request] { return request ? request->Progress() : 1; },
        .startHandle = {this, [this, request] { BeginSwitch(request); }},
        .finishedHandle = {this, [this, inOrOut] { FinishSwitch(inOrOut); }},
        .allowClose = [self = Ref(this)] { return self->allowCloseLoading; },
    });
}

void DontDestory::BeginSwitch(Ref<LoadRequest> request) {
    AudioManager::Instance()->StopAllSound();
    // KeepRoom has to store the room before EnableScene looks it up with at.
    if (request) request->OnDone({this, [this, request] { KeepRoom(nextSceneName, request->Built()); }});
    MyEvent::Instance()->_StartLoadingScene();
    // With the default minDuration of 2.5 s this normally comes before the bar is full, while the
    // old room is still active; MoveBg uses it to stop that room's layers.
    After(kStoreRoomSeconds, [] { MyEvent::Instance()->_GetMyData(); });
}

// These delays start now, but EnableScene below runs at once, so the room is already on when
// LoadSceneDone goes out. CloseLoading is raised before allowCloseLoading is set, so MoveBg has
// its anchor before Loading may finish.
void DontDestory::FinishSwitch(bool inOrOut) {
    After(Frames(kAnnounceFrames), [this, inOrOut] { AnnounceRoom(inOrOut); });
    After(kCloseSeconds, [this] {
        MyEvent::Instance()->_CloseLoading(nextSceneName);
        allowCloseLoading = true;
    });
    EnableScene(nextSceneName);
}

void DontDestory::AnnounceRoom(bool inOrOut) {
    const bool onMap = nextSceneName == SceneNameType::SelectRoom;
    if (const Ref<BanShi> tray = BanShi::Existing(); tray && onMap) tray->RecallAll();
    MyEvent::Instance()->_LoadSceneDone(nextSceneName);
    // StartSignIn sets OpenGameTimes to 1 and saves, so this does not pass again for the same
    // record.
    if (onMap && !inOrOut && Record().OpenGameTimes == 0) StartSignIn();
}

void DontDestory::EnableScene(SceneNameType room) {
    const Ref<MyGlobal> global = MyGlobal::Instance();
    for (const auto& [slot, built] : global->allSceneObj) {
        if (slot != SceneNameType::Loading) built->SetActive(false);
    }
    // Set before the room is switched on, because MoveBg::Start reads it to learn which room it
    // belongs to.
    global->ActiveScene_Enum = room;
    global->allSceneObj.at(room)->SetActive(true);
}

void DontDestory::AsyncLoad(SceneNameType nextName) {
    nextSceneName = nextName;
    Scene::Load("Loading");
}
