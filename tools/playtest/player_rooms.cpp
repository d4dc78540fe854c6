/*
 * Takes the player between rooms by calling the game's own loading code instead of touching the
 * screen, and also places templates and renders a whole room. Enter checks its arguments, leaves
 * the title, sets the floor and only then starts the load. A missing MyGlobal is taken to mean
 * that the title is still showing.
 */
#include "areas/title/title_screen.h"
#include "core/app/dont_destory.h"
#include "core/app/loading.h"
#include "core/my_const.h"
#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "playtest/aim.h"
#include "playtest/player.h"

namespace {

constexpr float kLongestLoadSeconds = 30;
constexpr int kTopFloor = 4;

SceneNameType RoomNamed(std::string_view name) {
    const auto room = ParseEnum<SceneNameType>(name);
    if (!room || !Template::Exists(fmt::format("SceneObjs/{}", name))) {
        throw PlayError(fmt::format("there is no room '{}'", name));
    }
    return *room;
}

}  // namespace

std::string Player::Room() const {
    const Ref<MyGlobal> global = MyGlobal::Existing();
    return global ? EnumName(global->ActiveScene_Enum) : "";
}

void Player::WaitForRoom(std::string_view room) {
    if (!Within(kLongestLoadSeconds, [&] { return Room() == room && !Loading::IsShowing(); })) {
        throw PlayError(fmt::format("waited for the room '{}', but this is '{}'", room, Room()));
    }
}

void Player::LeaveTitle() {
    const auto loaded = [] { return !Loading::IsShowing(); };
    WaitUntil(loaded, kLongestLoadSeconds);
    if (MyGlobal::Existing()) return;

    const Entity listener;
    bool opened = false;
    MyEvent::Instance()->CloseLoading.Add(&listener, [&] { opened = true; });
    Start_Anim::LoadMainScene();
    // The loading screen was already hidden before the call, so that alone could end the wait at
    // once; the event must have come as well.
    WaitUntil([&] { return opened && loaded(); }, kLongestLoadSeconds);
}

void Player::Enter(std::string_view room, int floor) {
    const SceneNameType slot = RoomNamed(room);
    // Only School has floors, 0 to 4; kSameFloor is -1 and has to be let through before the range
    // test.
    if (floor != kSameFloor && (slot != SceneNameType::School || floor < 0 || floor > kTopFloor)) {
        throw PlayError(fmt::format("'{}' has no floor {}", room, floor));
    }
    LeaveTitle();

    // A reference, so the assignment below changes the game's own floor, which has to happen
    // before the load starts.
    int& shownFloor = MyConst::Get().nowStationIndex;
    const bool thereAlready = Room() == room;
    if (thereAlready && (floor == kSameFloor || floor == shownFloor)) return;
    if (floor != kSameFloor) {
        shownFloor = floor;
        Record().FirstEnterSchool = false;  // The tour would end on the roof.
    }
    const Ref<DontDestory> app = DontDestory::Instance();
    app->LoadSceneFakeAsync(slot, true);
    // Reached with the room already shown only when the floor differs, such as School on floor 1
    // asked for floor 3.
    if (thereAlready) app->sceneNameLayer.pop_back();
    WaitForRoom(room);
}

Ref<Object> Player::Spawn(std::string_view path, Vec2 at) {
    if (!Template::Exists(path)) throw PlayError(fmt::format("there is no template '{}'", path));
    const Ref<MyGlobal> global = MyGlobal::Existing();
    // The depth is taken from the height, so (3, -2) is placed at z -2. Without a MyGlobal there
    // is no room to be its parent.
    const Ref<Object> spawned =
        Instantiate(Template::Load(path), Vec3(at, at.y), global ? global->ActiveScene_Tf() : nullptr);
    WaitFrames(2);
    return spawned;
}

void Player::Panorama(const std::string& pngFile) {
    constexpr float kMostPixelsAcross = 8000;
    const Ref<Camera> camera = Aim::MainCamera();
    Rect view = camera->View();
    if (const Ref<MyGlobal> global = MyGlobal::Existing(); global && global->leftRange && global->rightDownRange) {
        view.min.x = std::min(view.min.x, global->leftRange->XY().x);
        view.max.x = std::max(view.max.x, global->rightDownRange->XY().x);
    }
    // Lowers the scale when the picture would get too wide: 200 units at 100 pixels each would be
    // 20000 across, so the scale drops to 8000 / 200 = 40.
    const float pixelsPerUnit = std::min(camera->PixelsPerUnit(), kMostPixelsAcross / view.Width());
    Graphics::Current().Render(view, pixelsPerUnit, Color::Black(), camera->cullingMask).SavePng(pngFile);
}
