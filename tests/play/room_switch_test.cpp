/*
 * Moves between rooms through buttons, doors, signposts and direct calls, and checks where each
 * leads and what is carried over. The fixture starts on the map with an emptied trace, so events
 * reported on the way there do not count. A switch is not immediate: a tap starts the loading
 * screen, the room changes during it, and WaitForRoom has to pass before the new room's objects
 * are looked up. DontDestory keeps the stack of rooms to return to, and several tests read it to
 * show that a switch pushed one entry or none.
 */
#include <gmock/gmock.h>

#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/app/dont_destory.h"
#include "core/app/loading.h"
#include "core/camera/scene_property.h"
#include "core/my_const.h"
#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "core/room_slots.h"
#include "core/rooms/darkness.h"
#include "core/rooms/my_global.h"
#include "core/sound/audio_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/rig/rig.h"
#include "play/play_test.h"

using testing::ElementsAre;

namespace {

class RoomSwitch : public PlayTest {
protected:
    RoomSwitch() {
        Enter("SelectRoom");
        TakeTrace();
    }

    // One tap must be enough to start the switch. For a door that opens first, callers tap it once
    // themselves and then use this for the second tap.
    void Go(const std::string& button, std::string_view room) {
        Reveal(button);
        Tap(button);
        WaitForRoom(room);
    }
    static float CameraX() { return MainCameraObject()->XY().x; }
};

TEST_F(RoomSwitch, SurgeryFromTheMapAndBackToItsFloor) {
    Tap("Surgery");
    // Still within the loading time: the button's click is already reported, while entering the
    // department is reported only after arrival.
    Wait(2.4f);
    EXPECT_TRUE(Reported("楼层导图页面外科按钮的点击次数"));
    EXPECT_FALSE(Reported("外科进入"));
    WaitForRoom("MagicShop");
    Wait(1);
    EXPECT_TRUE(Reported("外科进入"));
    EXPECT_EQ(AudioManager::Instance()->GetNowMusicClipName(), "MagicShop_Bg");

    TakeTrace();
    Go("BackBtn", "School");
    EXPECT_EQ(MyConst::Get().nowStationIndex, 2);
    // The building's first showing also lays a patient on the ambulance's stretcher.
    EXPECT_THAT(Events(), ElementsAre("生病的人数", "外科退出", "外科时长", "二层进入"));
}

TEST_F(RoomSwitch, EveryButtonOfTheMapLeadsToItsRoomAndBackLeadsToTheMap) {
    // Back leads from a department of the building to its floor, from the changing room to the floor last shown, and
    // from the building or any other room to the map.
    constexpr int kToTheMap = -2, kFloorLastShown = -1;
    // Each row holds the button, the room it opens and the floor that Back leads to. Ward, for
    // example, opens DarkMagic; Back shows School at floor 3, and a second Back shows the map.
    const std::tuple<std::string, std::string, int> kButtons[] = {{"Surgery", "MagicShop", 2},
                                                                  {"Dentistry", "MagicStation", kToTheMap},
                                                                  {"EarNoseThroat", "WuGuan", kToTheMap},
                                                                  {"Ward", "DarkMagic", 3},
                                                                  {"Psychiatry", "Home", 3},
                                                                  {"Obstetrics", "MiniWorld", kToTheMap},
                                                                  {"ChangingRoom", "GengYiShi", kFloorLastShown},
                                                                  {"Emergency", "HugeWorld", 1},
                                                                  {"RepairRoom", "WonderRoom", 0},
                                                                  {"AnimalYard", "AnimalHospital", kToTheMap}};
    Record().OpenGameTimes = 1;  // No sign-in calendar over the map.
    for (const auto& [button, room, floor] : kButtons) {
        SCOPED_TRACE(room);
        Go(button, room);
        // Read before Back is pressed, because the changing room has no floor of its own and must
        // return to this one.
        const int floorBefore = MyConst::Get().nowStationIndex;
        Tap("BackBtn");
        // The destination is not assumed here. The first wait ends when the old room is gone, the
        // second when the loading of whichever room came next is over, so a wrong destination
        // shows up in the checks below.
        WaitUntil([&] { return Room() != room; });
        WaitForRoom(Room());
        if (floor == kToTheMap) {
            EXPECT_EQ(Room(), "SelectRoom");
            // Every round has to end on the map, where the next button is; this branch is there
            // already, while the other needs one more Back.
            continue;
        }
        ASSERT_EQ(Room(), "School");
        EXPECT_EQ(MyConst::Get().nowStationIndex, floor == kFloorLastShown ? floorBefore : floor);
        Tap("BackBtn");
        WaitUntil([&] { return Room() != "School"; });
        WaitForRoom(Room());
        ASSERT_EQ(Room(), "SelectRoom");
    }

    Tap("Scaffolding");
    EXPECT_TRUE(Reported("楼层导图页面整容科按钮的点击次数"));
    // This button only reports its click: no loading begins, so the next button can be pressed
    // straight away.
    EXPECT_FALSE(Loading::IsShowing());
    Go("Floors/fuyi", "School");
    EXPECT_TRUE(Reported("楼层导图右侧-1楼按钮的点击次数"));
}

TEST_F(RoomSwitch, TwoFingersAndTapsWhileLoadingMakeOneSwitch) {
    int switches = 0;
    MyEvent::Instance()->startLoadingScene.Add(MyEvent::Instance(), [&] { ++switches; });
    // Two buttons are held by two fingers at once. Both lifts are posted to the window before
    // another frame runs, so they are handled together and compete for one switch.
    Down("Ward", 0);
    Down("Dentistry", 1);
    for (const int finger : {0, 1}) {
        const Vec2 pixel = Input::FindTouch(finger)->position;
        Host().window.Post({platform::InputEvent::Kind::fingerUp, finger, pixel.x, pixel.y});
    }
    WaitFrames(1);
    // Five rounds 0.4 seconds apart keep tapping and asking for another room while the first
    // switch is under way.
    for (int tap = 0; tap < 5; ++tap) {
        Tap(Vec2(CameraX(), 0));
        DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::SelectRoom, false);
        Wait(0.4f);
    }
    Wait(5);
    // A single entry shows that the extra requests pushed nothing on the stack. Either of the two
    // rooms is accepted, since the order of the two fingers is not what is tested.
    EXPECT_THAT(DontDestory::Instance()->sceneNameLayer, ElementsAre(SceneNameType::SelectRoom));
    EXPECT_THAT(Room(), testing::AnyOf("DarkMagic", "MagicStation"));
    EXPECT_EQ(switches, 1);
}

TEST_F(RoomSwitch, EventsComeInOrderEachInItsRoom) {
    std::vector<std::string> heard;
    const Ref<MyEvent> events = MyEvent::Instance();
    // The name is captured by copy because the callback outlives this call. Room() is asked when
    // the event fires, so each entry records the room that was current at that moment.
    const auto note = [&](std::string name) { return [&, name] { heard.push_back(name + " " + Room()); }; };
    events->startLoadingScene.Add(events, note("start"));
    events->GetMyData.Add(events, note("store"));
    events->LoadSceneDone.Add(events, note("done"));
    events->CloseLoading.Add(events, note("close"));
    Go("Ward", "DarkMagic");
    // The first two events still see the old room and the last two the new one, so a listener to
    // GetMyData can rely on the room being left.
    EXPECT_THAT(heard, ElementsAre("start SelectRoom", "store SelectRoom", "done DarkMagic", "close DarkMagic"));
}

TEST_F(RoomSwitch, TheLoadingScreenShownFromItsKeptBackdropLooksAsItDoesDrawnWhole) {
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::MagicShop, true);
    WaitFrames(3);
    Graphics& graphics = Graphics::Current();
    for (int frame = 0; frame < 3; ++frame) graphics.DrawFrame();  // the first keeps the backdrop, the rest show it
    const Image shown = graphics.Shown(), whole = graphics.Screenshot();
    // Has to stop the test on a mismatch, as the loop below uses one index for both images.
    ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
    int unlike = 0;
    for (size_t index = 0; index < whole.pixels.size(); ++index) {
        const Pixel a = shown.pixels[index], b = whole.pixels[index];
        // A picture's place in the atlas sways the last bit.
        unlike += std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
    }
    EXPECT_EQ(unlike, 0);
    EXPECT_TRUE(Loading::IsShowing());
}

TEST_F(RoomSwitch, AMissingRoomAndAnEmptyStackDoNoHarm) {
    const Ref<DontDestory> app = DontDestory::Instance();
    Go("Ward", "DarkMagic");
    // No room can be loaded under this name. The request leaves one error, no loading screen and
    // an unchanged stack, even though its second argument is true.
    app->LoadSceneFakeAsync(SceneNameType::ZhengXing, true);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(Loading::IsShowing());
    EXPECT_THAT(app->sceneNameLayer, ElementsAre(SceneNameType::SelectRoom));

    // With nothing to return to and no room named, the switch falls back to the map.
    app->sceneNameLayer.clear();
    app->LoadSceneFakeAsync(kNoRoom, false);
    WaitForRoom("SelectRoom");
}

TEST_F(RoomSwitch, TheMapsRecallTakesEveryoneStillOutBackIntoTheTray) {
    Enter("GengYiShi");
    const std::vector<std::string> guests = {"Mao", "Lu", "Shizi"};
    for (int i = 0; i < Count(guests); ++i) {
        // The guests are set down at -3, 0 and 3 from the camera, far enough apart not to land on
        // one another.
        Bring(guests[i], Vec2(CameraX() - 3 + 3 * i, -3.6f));
        Wait(1.5f);
    }
    // A reference and not a copy, so the check after RecallAll sees the list as it has become.
    const std::vector<Ref<Character>>& out = BanShi::Instance()->outBanshiChara;
    for (const std::string& guest : guests) ASSERT_TRUE(Contains(out, Find<Character>(guest))) << guest;

    // Leaving a room seats everyone in the tray before the map is shown, so the map's own recall is the last guard.
    BanShi::Instance()->RecallAll();
    EXPECT_THAT(out, testing::IsEmpty());
    Enter("SelectRoom");
}

TEST_F(RoomSwitch, ARoomRemembersItsViewAndItsDarkness) {
    Go("Ward", "DarkMagic");
    EXPECT_FLOAT_EQ(CameraX(), -10.46f);
    const Ref<MyGlobalLight> light = MyGlobalLight::Instance();
    // Both the view and the darkness are changed from their defaults before leaving; Home must
    // then show no darkness, and the return must bring both back.
    MainCameraObject()->SetX(-8);
    light->ChangeLight(true, 3);

    Enter("Home");
    EXPECT_EQ(light->darkSR->color.a, 0);
    DontDestory::Instance()->isDay = false;
    Enter("DarkMagic");
    EXPECT_FLOAT_EQ(CameraX(), -8);
    EXPECT_NEAR(light->darkSR->color.a, 0.45f, 1e-4f);
}

TEST_F(RoomSwitch, TheCameraStaysInsideANarrowerFloorOfTheBuilding) {
    Enter("School", 1);
    MainCameraObject()->SetX(70);
    Enter("SelectRoom");
    Go("Floors/sanlou", "School");
    // The camera was left at x 70 on another floor. The right edge of the view, not just its
    // centre, has to lie within this floor's range.
    EXPECT_LE(Camera::Main()->View().max.x, MyGlobal::Instance()->rightDownRange->XY().x + 0.01f);
}

TEST_F(RoomSwitch, AnAnimatedDoorOpensThenLeadsBackAndIsShutOnReturn) {
    Go("AnimalYard", "AnimalHospital");
    Reveal("GardenGate");
    Tap("GardenGate");
    EXPECT_TRUE(Heard("openDoor"));
    // The first tap only opens the gate; the second, made by Go, leads out. After a return the
    // gate is shut again, so one tap must once more load nothing.
    EXPECT_FALSE(Loading::IsShowing());
    Go("GardenGate", "School");

    Enter("AnimalHospital");
    EXPECT_EQ(Find<Rig>("GardenGate")->Current(), "shut");
    Tap("GardenGate");
    EXPECT_FALSE(Loading::IsShowing());
}

TEST_F(RoomSwitch, TheEmergencysSwingDoorsOpenThenLeadIntoTheSurgeryAndAreShutOnReturn) {
    Enter("HugeWorld");
    Reveal("TheatreDoor");
    Tap("TheatreDoor");
    EXPECT_TRUE(Heard("openDoor"));
    EXPECT_EQ(Find<Rig>("TheatreDoor")->Current(), "open");
    EXPECT_FALSE(Loading::IsShowing());
    Go("TheatreDoor", "MagicShop");

    Reveal("ExitDoor");
    Tap("ExitDoor");
    Go("ExitDoor", "HugeWorld");
    EXPECT_EQ(Find<Rig>("TheatreDoor")->Current(), "close");
    // Empties the trace, so that the door sound expected next comes from the tap below and not
    // from the first opening.
    TakeTrace();
    Tap("TheatreDoor");
    EXPECT_TRUE(Heard("openDoor"));
    EXPECT_FALSE(Loading::IsShowing());
}

TEST_F(RoomSwitch, OneWhoIsDroppedOnTheSwingDoorsComesOutInTheSurgery) {
    Enter("HugeWorld");
    Bring("Mao", "TheatreDoor");
    WaitForRoom("MagicShop");
    // The arrival point is compared exactly: the dropped character is placed on the marker and not
    // merely near it.
    EXPECT_EQ(Find("Mao")->XY(), Find("FromEmergency")->XY());
}

TEST_F(RoomSwitch, TheYardsSignpostLeadsAtOnceToTheEmergencyWhoseDoorLeadsBack) {
    Enter("AnimalHospital");
    // The signpost needs one tap, while ExitDoor needs one to open and one to leave. The surgery
    // has a door of the same name that leads elsewhere, so the current room decides which is
    // found.
    Go("Signpost", "HugeWorld");
    Reveal("ExitDoor");
    Tap("ExitDoor");
    Go("ExitDoor", "AnimalHospital");
}

}  // namespace
