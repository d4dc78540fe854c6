/*
 * Plays the building as a whole: the lift and its panels, the first visit's tour, the tray, what
 * is left on a floor, and the doors to the other rooms. Most tests start on the map with the tour
 * marked as done, ride by a sign or by the up and down buttons, wait for the lift's opening sound
 * and then check floor, view and buttons together. That wait reads the trace, so a test that rides
 * more than once has to clear the trace between rides. Two further tests measure the layout, so
 * that doors and things to touch stay uncovered.
 */
#include <gmock/gmock.h>

#include "areas/building/elevator.h"
#include "areas/doors/doors.h"
#include "behaviours/coin_slot.h"
#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/camera/scene_property.h"
#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/areas.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_image.h"
#include "hospital/care/need.h"
#include "hospital/robot/robot.h"
#include "interaction/tap_target.h"
#include "play/covered_pixels.h"
#include "play/play_test.h"

namespace {

// This and the two arrays below share one index, the floor's number: 0 is the basement, 1 to 3 the
// storeys above it and 4 the roof. An entry moved in one has to move in the others.
constexpr std::array kFloors = {"FuYiCeng", "YiCeng", "ErCeng", "SanCeng", "SiCeng"};
constexpr std::array kSigns = {"FuYi", "Yi", "Er", "San", "Si"};
constexpr std::array kMapButtons = {"Floors/fuyi", "Floors/yilou", "Floors/erlou", "Floors/sanlou", "Floors/silou"};
// A wait that outlasts the tour, not its exact length.
constexpr float kTourSeconds = 6;

class Building : public PlayTest {
protected:
    static int Floor() { return MyConst::Get().nowStationIndex; }
    static Vec2 View() { return MainCameraObject()->XY(); }
    static std::string OnThisFloor(std::string_view path) { return fmt::format("{}/{}", kFloors[Floor()], path); }
    bool IsGrey(const char* button) { return Find<UiImage>(button)->look.shade == Shade::Grey; }

    void TapAfterRevealing(const std::string& name) {
        Reveal(name);
        Tap(name);
    }
    // Goes in by the map's own button, as a player does, where Enter would name the room and floor
    // directly.
    void EnterFromTheMap(int floor) {
        TapAfterRevealing(kMapButtons[floor]);
        WaitForRoom("School");
    }
    void BackToTheMap() {
        Tap("BackBtn");
        WaitForRoom("SelectRoom");
    }
    void StartOnTheMap() {
        Enter("SelectRoom");
        Record().OpenGameTimes = 1;  // No sign-in calendar over the map.
    }
    // The record is changed on the map, before the building is entered, because entering is what
    // starts the tour.
    void StartOn(int floor) {
        StartOnTheMap();
        Record().FirstEnterSchool = false;
        EnterFromTheMap(floor);
    }

    void TapSign(int floor) { TapAfterRevealing(OnThisFloor(fmt::format("电梯/sign/{}", kSigns[floor]))); }
    // Ends at the first opening sound in the trace. One left from an earlier ride would end it at
    // once, with the lift still on its way, hence the TakeTrace calls before further rides.
    void WaitForArrival() {
        WaitUntil([&] { return Heard(Sound::diantiOpenRight); }, 8);
    }
    void ExpectShown(int floor) {
        // ASSERT leaves only this helper, not the test that called it, so the caller goes on to
        // its next step after a failure here.
        ASSERT_EQ(Floor(), floor);
        const Ref<Object> shown = Find(kFloors[floor]);
        EXPECT_NEAR(View().y, shown->XY().y, 0.01f);
        // The limit for the view must be the shown floor's own child; one kept from the floor
        // before would let the view stop in the wrong place.
        EXPECT_EQ(MyGlobal::Instance()->rightDownRange, shown->Child("Right"));
        EXPECT_EQ(IsGrey("Up_Btn"), floor == MagicStation::kTopFloor);
        EXPECT_EQ(IsGrey("Down_Btn"), floor == MagicStation::kBasement);
    }
};

TEST_F(Building, TheFirstVisitClimbsToTheRoofOnce) {
    StartOnTheMap();
    EnterFromTheMap(2);
    Wait(1);
    // A button that cannot be tapped makes Tap throw, which is how the test sees that the tour
    // withholds the lift and the tray.
    EXPECT_THROW(Tap("Down_Btn"), PlayError);
    EXPECT_THROW(Tap("Open_Btn"), PlayError);
    Wait(kTourSeconds);
    ExpectShown(4);

    TapSign(2);
    WaitForArrival();
    ExpectShown(2);

    // The flag is not touched by hand here: the first visit itself must have recorded that the
    // tour is done. Waiting as long as a tour takes would show a second one, as it would end on
    // floor 4 instead of 1.
    Restart();
    StartOnTheMap();
    EnterFromTheMap(1);
    Wait(kTourSeconds);
    ExpectShown(1);
}

TEST_F(Building, ThePanelsRideToEveryFloor) {
    StartOn(1);
    TakeTrace();
    TapSign(1);
    Wait(0.5f);
    // isFin is true while no ride is under way, so it tells that the tap was ignored.
    EXPECT_TRUE(MagicStation::Instance()->isFin) << "the sign of the floor shown is locked";

    TapSign(3);
    Wait(0.5f);
    EXPECT_TRUE(Heard(Sound::diantiCloseRight));
    EXPECT_TRUE(IsShown("YiCeng/电梯/Closed"));
    WaitForArrival();
    EXPECT_THAT(Events(), testing::IsSupersetOf({"一层退出", "三层进入"}));

    // Starting from floor 3, this goes down three, up four, down two and down one. With the ride
    // before it, each of the five floors is reached, and none is asked for while it is already
    // shown.
    for (const int floor : {0, 4, 2, 1}) {
        TakeTrace();
        TapSign(floor);
        WaitForArrival();
        ExpectShown(floor);
        EXPECT_TRUE(IsShown(OnThisFloor("电梯/Opened")));
        EXPECT_TRUE(IsInView(OnThisFloor("电梯/Train")));
    }
}

TEST_F(Building, UpAndDownStopAtTheEndsAndLandInsideTheFloor) {
    StartOn(3);
    // Starts the ride from the right end of the floor, where the view is most likely to land
    // beyond the next floor's edge.
    Reveal("MiniWorld_Door");
    Tap("Up_Btn");
    WaitForArrival();
    ExpectShown(4);
    // The view's centre plus half its width is its right edge, which may not pass the floor's end.
    EXPECT_LE(View().x + SceneProperty::Instance()->HalfScreenWidth_World(), Find("SiCeng/Right")->XY().x + 0.01f);
    Tap("Up_Btn");
    EXPECT_TRUE(MagicStation::Instance()->isFin);

    // Runs from the roof down to the basement, so the tap after the loop meets the lower end as
    // the one before it met the upper.
    for (int floor = 3; floor >= 0; --floor) {
        TakeTrace();
        Tap("Down_Btn");
        EXPECT_TRUE(Heard("click1") || Heard("click2") || Heard("click3") || Heard("click4"));
        // Checked before arrival: the button must come back as soon as the ride leaves the roof,
        // not once it has ended.
        EXPECT_FALSE(IsGrey("Up_Btn"));
        WaitForArrival();
        ExpectShown(floor);
        EXPECT_TRUE(Reported("楼层切换按钮的点击次数"));
    }
    Tap("Down_Btn");
    EXPECT_TRUE(MagicStation::Instance()->isFin);
}

TEST_F(Building, NoFloorsMedicineCabinetStandsBeforeADoor) {
    Enter("School", 1);
    for (const char* floor : kFloors) {
        const Rect cabinet = Find<Renderer>(fmt::format("{}/YaoArea", floor))->Bounds();
        for (const Ref<DoorType>& door : Find(floor)->GetAllInChildren<DoorType>()) {
            const Rect frame = door->Child("Frame")->Get<Renderer>()->Bounds();
            // Either the cabinet ends where the frame begins or it begins where the frame ends;
            // touching edges pass, any overlap in width does not.
            EXPECT_TRUE(cabinet.max.x <= frame.min.x || cabinet.min.x >= frame.max.x)
                << floor << ": the medicine cabinet stands before " << door->Name();
        }
    }
}

/// What a finger reaches for on a floor: a door's or the lift's frame, the medicine cabinet, or a part that answers a
/// tap. Only what stands in front of the thing it belongs to can hide it.
struct Face {
    std::string name;
    Ref<Object> shown;
    Rect area;
    float depth;
};

std::vector<Face> FacesOf(Ref<Object> floor) {
    std::vector<Face> faces;
    for (const Ref<Object>& child : floor->Children()) {
        // The sun crosses the sky, and the robot rolls about: neither stays behind anything.
        if (child->Get<JiQiRen>() || child->Name() == "Weather") continue;
        // Parts take the depth of the floor's direct child they belong to, since that is what is
        // compared with the foot of a thing in front.
        const float depth = child->LocalPosition().z;
        if (const Ref<Object> frame = child->Child("Frame"); frame && frame->IsShown())
            faces.push_back({child->Name(), frame, frame->Get<Renderer>()->Bounds(), depth});
        if (child->Name() == "YaoArea") faces.push_back({"YaoArea", child, child->Get<Renderer>()->Bounds(), depth});
        for (const Ref<Collider>& part : child->GetAllInChildren<Collider>()) {
            if (part->object->IsShown() && (part->object->Get<MyCollButton>() || part->object->Get<MyCollButton2>()))
                faces.push_back(
                    {fmt::format("{}/{}", child->Name(), part->object->Name()), part->object, part->Bounds(), depth});
        }
    }
    return faces;
}

/// The box around all that a thing shows.
Rect Drawn(Ref<Object> thing) {
    // Begins as an empty box at the thing's own place, so a thing that shows nothing has no area
    // and overlaps no face.
    Rect drawn = Rect::Around(thing->XY(), {0, 0});
    for (const Ref<Renderer>& part : thing->GetAllInChildren<Renderer>())
        if (part->object->IsShown()) drawn = drawn.Including(part->Bounds());
    return drawn;
}

/// What stands on a floor (its foot sets its depth, z = y) may touch the edge of a door's frame, as a plant at its side
/// does, or of a thing behind it that answers a finger, but hides no more of it than a fiftieth: not a frame's border,
/// nor the medicine cabinet's doors, nor a machine's button, nor the lift's door switch. The pixels tell, one thing at
/// a time, with the friends who sit about sent away: they come and go.
TEST_F(Building, NothingStandingOnAFloorHidesADoorOrAThingToTouch) {
    for (int floor = 0; floor < int(kFloors.size()); ++floor) {
        Enter("School", floor);
        const Ref<Object> storey = Find(kFloors[floor]);
        for (const Ref<Character>& friend_ : storey->GetAllInChildren<Character>()) friend_->object->SetActive(false);
        // A machine's bubble beckons for a coin most of the time, and comes and goes: here it is up.
        const auto bubblesUp = [&] {
            for (const Ref<MoneyPao>& bubble : storey->GetAllInChildren<MoneyPao>()) bubble->Show();
            Wait(0.6f);
        };
        bubblesUp();
        const std::vector<Face> faces = FacesOf(storey);
        for (const Ref<Object>& thing : storey->Children()) {
            const Vec3 foot = thing->LocalPosition();
            // Things whose z differs from y do not stand on the floor. One at y = 0 is left out
            // because 0 = 0 would match without its depth having been set by its foot.
            if (foot.z != foot.y || foot.y == 0 || !thing->IsShown() || thing->Get<JiQiRen>()) continue;
            const Rect drawn = Drawn(thing);
            for (const Face& face : faces) {
                // The smaller z is nearer to the viewer. Skipping equal depths also keeps a thing
                // from being measured against its own parts, and the overlap test spares the
                // costly pixel count.
                if (foot.z >= face.depth || drawn.Intersection(face.area).Area() == 0) continue;
                Reveal(face.shown);
                // Raised again because bubbles may have gone down while earlier faces were
                // measured.
                bubblesUp();
                const Covered hidden = CoveredOf(*this, face.shown, face.area, {thing});
                // Without a least number of pixels a face out of view would pass, as 0 × 50 <= 0
                // holds.
                EXPECT_GT(hidden.of, 2000) << face.name << " is out of view";
                // Multiplying instead of dividing keeps the fiftieth exact in whole numbers: of
                // 5000 pixels, 100 may be hidden and 101 may not.
                EXPECT_LE(hidden.pixels * 50, hidden.of)
                    << kFloors[floor] << ": " << thing->Name() << " hides " << hidden.pixels << " of " << hidden.of
                    << " pixels of " << face.name;
            }
        }
    }
}

TEST_F(Building, ARideFromEitherEndLandsInsideTheFloorOnASmallScreen) {
    Launch({.screen = {1280, 720}});
    StartOn(3);
    const float half = SceneProperty::Instance()->HalfScreenWidth_World();
    // From the right end of 3F up, then from the left end of the roof down.
    for (const char* end : {"MiniWorld_Door", "GengYiShi_Door"}) {
        SCOPED_TRACE(end);
        Reveal(end);
        Wait(1);
        Tap(Floor() == 3 ? "Up_Btn" : "Down_Btn");
        WaitForArrival();
        EXPECT_LE(View().x + half, Find(OnThisFloor("Right"))->XY().x + 0.01f);
        EXPECT_GE(View().x - half, Find(OnThisFloor("Left"))->XY().x - 0.01f);
        TakeTrace();
    }
}

TEST_F(Building, ARideClosesTheTrayAndEndsLevelWithTheFloor) {
    StartOn(2);
    Tap("Open_Btn");
    Wait(1);
    Tap("Up_Btn");
    WaitForArrival();
    ExpectShown(3);
    EXPECT_FALSE(BanShi::Instance()->isBanShiOpen);
    // The same button opens the tray again, which shows that the ride left it properly shut and
    // not merely out of sight.
    Tap("Open_Btn");
    EXPECT_TRUE(BanShi::Instance()->isBanShiOpen);
}

TEST_F(Building, WhatIsDroppedStaysOnItsFloor) {
    StartOn(2);
    Reveal("ErCeng/Boat");
    const Ref<Object> boat = Find("ErCeng/Boat");
    // Let go far below the view's middle, where it could slip down to the storey underneath; it
    // must still be in view after two seconds.
    Drag(boat, View() + Vec2(0, -5.3f));
    Wait(2);
    EXPECT_TRUE(IsInView(boat));
}

TEST_F(Building, OneLeftOnAFloorWaitsThereWhenTheBuildingIsEnteredAtAnother) {
    StartOn(1);
    Bring("Mao", View() + Vec2(4, -3));
    Wait(2);
    BackToTheMap();
    const Ref<Character> cat = Find<Character>("Mao");
    // Leaving the building takes the cat into the tray. Entering at another floor has to put it
    // back on floor 1, not on the floor entered.
    EXPECT_TRUE(cat->IsInTray());

    EnterFromTheMap(2);
    EXPECT_FALSE(cat->IsInTray());
    EXPECT_FALSE(IsInView(cat->object));
    BackToTheMap();
    EnterFromTheMap(1);
    Reveal(cat->object);
    EXPECT_TRUE(IsInView(cat->object));
}

TEST_F(Building, ANeedOnTheFloorAboveDoesNotHangIntoTheOneBelow) {
    StartOn(1);
    Bring("Tuzi", View() + Vec2(4, -3));
    Find<Character>("Tuzi")->curCharaNeed.As<CharaNeed>()->EatYaoWan("10");
    const Ref<Object> sign = Find("Tuzi/CharaNeed/Show");
    // Seen first, since a sign that had never shown would pass the last check as well.
    ASSERT_TRUE(IsInView(sign));
    Tap("Down_Btn");
    WaitForArrival();
    ExpectShown(0);
    EXPECT_FALSE(IsInView(sign));
}

TEST_F(Building, TheDoorSwitchShutsAndOpensOneDoor) {
    StartOn(1);
    TapAfterRevealing("YiCeng/电梯/DoorSwitch");
    EXPECT_TRUE(Heard(Sound::diantiClose));
    EXPECT_TRUE(IsShown("YiCeng/电梯/Closed"));
    // The floor above serves as the control: its door must not follow the switch of this one.
    EXPECT_TRUE(IsShown("ErCeng/电梯/Opened"));
    Tap("YiCeng/电梯/DoorSwitch");
    EXPECT_TRUE(Heard(Sound::diantiOpen));
    EXPECT_TRUE(IsShown("YiCeng/电梯/Opened"));
}

TEST_F(Building, WhatIsDroppedOnAShutDoorStaysOutOfTheCabinUntilTheDoorOpens) {
    StartOn(1);
    TapAfterRevealing("YiCeng/电梯/DoorSwitch");
    // Let go over the shut door, just where the cabin's bench stands behind it.
    Bring("Mao", "YiCeng/电梯/Train/MiddleCar/Bench");
    Wait(1);
    const Ref<Character> mao = Find<Character>("Mao");
    EXPECT_FALSE(mao->object->IsUnder(Find("YiCeng/电梯/Train"))) << "in the cabin, behind its shut door";
    EXPECT_FALSE(mao->parentVessel) << "on the floor before the door";
    EXPECT_TRUE(IsInView(mao->object));

    Tap("YiCeng/电梯/DoorSwitch");
    // A second character is dropped on the very same spot, so the open door is the difference that
    // lets it onto the bench.
    Bring("Huli", "YiCeng/电梯/Train/MiddleCar/Bench");
    Wait(1);
    EXPECT_TRUE(Find("Huli")->IsUnder(Find("YiCeng/电梯/Train/MiddleCar/Bench"))) << "the open door lets them in again";
}

TEST_F(Building, BackDuringARideLeavesEverythingWorking) {
    StartOn(1);
    TapSign(4);
    Wait(2);
    BackToTheMap();
    // The map lies at height 0; a ride still moving the view after the room was left would show
    // here.
    EXPECT_EQ(View().y, 0);

    EnterFromTheMap(2);
    ExpectShown(2);
    TakeTrace();
    TapSign(4);
    WaitForArrival();
    TakeTrace();
    Tap("Down_Btn");
    WaitForArrival();
    ExpectShown(3);
}

TEST_F(Building, BackDuringTheTourLeavesEverythingWorking) {
    StartOnTheMap();
    EnterFromTheMap(1);
    Wait(1);
    BackToTheMap();
    // Stays on the map for the length of a tour, so that one still running would have time to move
    // the view.
    Wait(kTourSeconds);
    EXPECT_EQ(View().y, 0);

    EnterFromTheMap(1);
    Tap("Up_Btn");
    WaitForArrival();
    ExpectShown(2);
}

TEST_F(Building, EveryDoorLeadsToItsRoomAndBackLeavesIt) {
    // The floor a door is on, the room behind it, and how many taps it takes to go through: some
    // doors need a second one.
    const struct {
        int floor;
        std::string room;
        int taps;
    } doors[] = {{0, "WonderRoom", 1},   {1, "HugeWorld", 1}, {1, "AnimalHospital", 2}, {2, "MagicShop", 1},
                 {2, "MagicStation", 1}, {2, "WuGuan", 1},    {3, "DarkMagic", 2},      {3, "Home", 2},
                 {3, "MiniWorld", 2},    {4, "GengYiShi", 1}};
    StartOn(1);
    for (const auto& [floor, room, taps] : doors) {
        SCOPED_TRACE(room);
        Enter("School", floor);
        for (int i = 0; i < taps; ++i) TapAfterRevealing(room == "GengYiShi" ? "NewBadge" : room + "_Door");
        WaitForRoom(room);
        Tap("BackBtn");
        // Back need not lead to the building, so this waits for the room to change and then for
        // whichever room it has become. The floor is checked only if that is the school.
        WaitUntil([&] { return Room() != room; });
        WaitForRoom(Room());
        if (Room() == "School") ExpectShown(floor);
    }
    EXPECT_TRUE(Record().gengyishiOpen);
    EXPECT_FALSE(IsShown("NewBadge"));
}

}  // namespace
