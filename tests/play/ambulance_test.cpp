/*
 * Plays the hospital basement as a player would: it sends the ambulance out and back, works its
 * doors, washes and paints it, and serves orders at the pharmacy board. The tests tap, carry and
 * wait, then read the state of objects, the sounds heard and the events reported. The fixture
 * starts each test with the ambulance in view, and its helpers for a round trip and for unloading
 * are the steps from which the tests about passengers are built. Who may come next depends on the
 * arrivals kept in Record, which several tests set by hand.
 */
#include <gmock/gmock.h>

#include "behaviours/painting/spray_can.h"
#include "behaviours/painting/stroke_recorder.h"
#include "characters/character.h"
#include "characters/special_character.h"
#include "characters/tray/tray.h"
#include "core/camera/move_cam.h"
#include "core/cast_names.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/content_only.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/minigames.h"
#include "core/sound/sounds/props.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/rig/rig.h"
#include "hospital/basement/ambulance.h"
#include "hospital/basement/back_door.h"
#include "hospital/basement/car_line_painting.h"
#include "hospital/basement/car_paint.h"
#include "hospital/basement/car_wash.h"
#include "hospital/basement/pharmacy_board.h"
#include "hospital/care/need.h"
#include "play/play_test.h"

namespace {

// Seconds to wait for each leg. They must outlast the drive, since the checks after them expect
// the car to stand.
constexpr float kDriveOut = 6.2f, kDriveIn = 5.2f;
/// Where the back door's panel stands, open and shut, and where a colour dot holds the can.
constexpr float kDoorOpenX = -5.03f, kDoorShutX = -0.48f;
// Relative to the dot, which becomes the can's parent, so one value serves for every dot.
constexpr Vec3 kOnTheDot{0.027f, 1.185f, 0};

class Ambulance : public PlayTest {
protected:
    Ambulance() {
        Enter("School", 0);
        Reveal("Ambulance");
    }

    Ref<JiuHuChe> Car() const { return Find<JiuHuChe>("Ambulance"); }
    Ref<CarBed_Vessel> Stretcher() const { return Find<CarBed_Vessel>("Stretcher"); }
    // Null when nobody lies there, so callers assert before they use it.
    Ref<Goods> OnTheStretcher() const {
        const auto contents = Stretcher()->Contents();
        return contents.empty() ? nullptr : contents.front();
    }
    static bool HasArrived(CharaNameEnum name) { return Record().SpecialCharaLock[name]; }

    /// Sends the ambulance out with one button and back with the other, and waits until it stands again.
    void RoundTrip(const char* out = "AmbulanceButton/Press", const char* back = "AmbulanceButton/Press") {
        // The buttons may differ between the legs, and each has to be brought into view before it
        // can be tapped.
        Reveal(out);
        Tap(out);
        Wait(kDriveOut);
        // A failed ASSERT leaves this helper but not the test that called it, whose later checks
        // still run.
        ASSERT_TRUE(Car()->isOut);
        Reveal(back);
        Tap(back);
        Wait(kDriveIn);
        Reveal("Ambulance");
    }
    /// Takes whoever lies on the stretcher off it, onto the floor.
    void Unload() {
        const Ref<Goods> lying = OnTheStretcher();
        ASSERT_TRUE(lying);
        // Far enough to the side of the bay that the passenger is not taken back by the stretcher.
        Carry(lying, Find("AmbulanceBay")->XY() + Vec2(-13, 0.5f));
        Wait(1);
        ASSERT_EQ(Stretcher()->itemCount, 0);
    }
};

// A new game starts with a sick patient already aboard; the stretcher has to be cleared, as a
// return with someone on it brings nobody new.
TEST_F(Ambulance, TheFirstVisitFindsAPatientAndTheFirstReturnBringsTheMermaid) {
    const Ref<Character> patient = OnTheStretcher().As<Character>();
    ASSERT_TRUE(patient);
    EXPECT_EQ(patient->State(), CharaState::sick);
    EXPECT_EQ(patient->GetNowFace(), CharacterFace::shui);
    EXPECT_TRUE(Find("BackDoor/Opened")->IsShown());
    Unload();
    EXPECT_EQ(patient->GetNowFace(), CharacterFace::moren);

    // Kept for the return, when the car must stand at exactly the same place again.
    const Vec2 home = Car()->object->XY();
    Tap("AmbulanceButton/Press");
    EXPECT_TRUE(Heard(Sound::jiuhucheMove));
    EXPECT_TRUE(Heard(Sound::autoDoor));  // open, the back door slides shut
    const Ref<Object> pressed = Find("AmbulanceButton/Press")->Child("Pressed");
    EXPECT_TRUE(pressed->IsShown());
    Wait(0.5f);
    EXPECT_FALSE(pressed->IsShown());
    EXPECT_TRUE(Find("BackDoor/Closed")->IsShown());
    Reveal("GarageButton");
    Tap("GarageButton");  // ignored while it drives
    Wait(kDriveOut);
    EXPECT_TRUE(Car()->isOut);
    EXPECT_GT(Car()->object->XY().x, home.x + 20);
    EXPECT_NEAR(Find("BackDoor/Panel")->LocalPosition().x, kDoorShutX, 0.001f);

    // Drops the sounds gathered so far, so that the checks below speak of the return alone.
    TakeTrace();
    Reveal("GarageButton");
    Tap("GarageButton");
    EXPECT_TRUE(Heard(Sound::jiuhucheXiHuo));
    // The arrival is recorded at the tap, before the car has driven back, so who comes is settled
    // when the return begins.
    EXPECT_TRUE(HasArrived(CharaNameEnum::Special_MeiRenYu));
    Wait(kDriveIn);
    EXPECT_EQ(Car()->object->XY(), home);
    const Ref<Goods> mermaid = OnTheStretcher();
    ASSERT_TRUE(mermaid);
    EXPECT_EQ(mermaid->Name(), "Special_MeiRenYu");
    EXPECT_EQ(mermaid.As<Character_Spine>()->face_spine->Current(), "nanguo");
    EXPECT_TRUE(Find("BackDoor/Opened")->IsShown());
    EXPECT_TRUE(Heard(Sound::jiuhucheOpenDoor));
    // The panel still slides for a moment after the car has stopped, though the door already
    // counts as open.
    Wait(1);
    EXPECT_NEAR(Find("BackDoor/Panel")->LocalPosition().x, kDoorOpenX, 0.001f);

    // The arrival has to be in the saved record, or the mermaid could be brought a second time
    // after a restart.
    Restart();
    EXPECT_TRUE(HasArrived(CharaNameEnum::Special_MeiRenYu));
}

TEST_F(Ambulance, AReturnWithSomeoneAboardBringsNobodyAndWithAllSpecialsInAPatientComes) {
    RoundTrip();
    const Ref<Goods> first = OnTheStretcher();
    EXPECT_TRUE(first);
    RoundTrip();
    // Compares the object itself: another patient of the same kind would not pass.
    EXPECT_EQ(OnTheStretcher(), first);

    // With every special marked as arrived none is left to fetch, so each empty return must bring
    // an ordinary patient.
    for (auto& [name, hasArrived] : Record().SpecialCharaLock) hasArrived = true;
    for (int trip = 0; trip < 3; ++trip) {
        // Needed before every trip, or the patient of the last one would stay aboard and the check
        // would prove nothing.
        Unload();
        RoundTrip();
        const Ref<Character> patient = OnTheStretcher().As<Character>();
        ASSERT_TRUE(patient);
        EXPECT_EQ(patient->State(), CharaState::sick);
    }
}

/// The need above a patient's head, which shows once the ambulance stands, must show whole: no door of the car lies
/// over it, whether the patient was aboard at the start, or came with the first trip, or stayed aboard through a trip.
TEST_F(Ambulance, APatientAboardShowsItsNeedWholeBesideTheDoors) {
    const auto expectShownWhole = [this](const char* when) {
        const Ref<Goods> patient = OnTheStretcher();
        ASSERT_TRUE(patient) << when;
        // Ordinary patients and specials hang their need under different names, so the second is
        // tried when the first is not there.
        Ref<Object> need = patient->Child("CharaNeed");
        if (!need) need = patient->Child("SpecialNeed");
        ASSERT_TRUE(need && need->Child("Show")->IsShown()) << patient->Name() << " " << when;
        // Compares whole bounding rectangles, which is stricter than comparing what is drawn: not
        // even an empty corner may touch a door.
        const Rect ring = need->Child("Show")->Get<SpriteRenderer>()->Bounds();
        for (const char* door : {"BackDoor/Panel", "FrontDoor/Closed"})
            EXPECT_FALSE(ring.Overlaps(Find(door)->Get<SpriteRenderer>()->Bounds()))
                << patient->Name() << " " << when << " behind " << door;
    };
    expectShownWhole("at the start");
    // Emptied first, so the next trip brings someone new; the trip after that starts with this
    // passenger still aboard and covers the third case.
    Unload();
    RoundTrip();
    expectShownWhole("brought");
    RoundTrip();
    expectShownWhole("kept aboard");
}

TEST_F(Ambulance, ASpecialWhoCannotBeFetchedTakesTheChanceOfAnyoneComing) {
    Unload();
    // Leaves one special that has not arrived, so a trip's draw can fall on no other.
    for (auto& [name, hasArrived] : Record().SpecialCharaLock) hasArrived = name != CharaNameEnum::Special_XueRen;
    // Without this visitor in the list there is nobody to fetch, although the record still says
    // that he has not come.
    std::erase_if(BanShi::Instance()->outBanshiSpecialChara,
                  [](const Ref<Character_Spine>& visitor) { return visitor->object->name == "Special_XueRen"; });
    int empty = 0;
    for (int trip = 0; trip < 12; ++trip) {
        RoundTrip();
        if (!OnTheStretcher()) {
            ++empty;
            // An empty stretcher must skip Unload, which asserts that someone lies there.
            continue;
        }
        // A passenger here has to be an ordinary patient, since the one special left cannot be
        // fetched.
        EXPECT_TRUE(OnTheStretcher().As<Character>());
        Unload();
    }
    // Chance decides each trip, so no exact number is expected: among the 12 there must be at
    // least one empty return and one with a patient.
    EXPECT_GT(empty, 0);
    EXPECT_LT(empty, 12);
    EXPECT_FALSE(HasArrived(CharaNameEnum::Special_XueRen));
}

TEST_F(Ambulance, OnlyTheFirstButtonLetsTheSnowmanSayHello) {
    Unload();
    for (auto& [name, hasArrived] : Record().SpecialCharaLock) hasArrived = name != CharaNameEnum::Special_XueRen;
    // His coming is a matter of chance as well, so the loop goes on until he is recorded, for at
    // most 30 trips.
    for (int trip = 0; trip < 30 && !HasArrived(CharaNameEnum::Special_XueRen); ++trip) {
        // Coming back by the other button must stay silent, even on the trip that brings him.
        RoundTrip("AmbulanceButton/Press", "GarageButton");
        EXPECT_FALSE(Heard(Sound::xueGuai));
        Unload();
    }
    ASSERT_TRUE(HasArrived(CharaNameEnum::Special_XueRen));
    // The name is still held, as the greeting has not been given. The next return by the first
    // button plays it and empties the name, so it is not played again for him.
    EXPECT_EQ(Car()->SpecialName, "Special_XueRen");
    // Clears the trace, so the greeting heard next belongs to this last trip.
    TakeTrace();
    RoundTrip();
    EXPECT_TRUE(Heard(Sound::xueGuai));
    EXPECT_EQ(Car()->SpecialName, "");
}

TEST_F(Ambulance, APatientWhoTurnedGhostElsewhereDoesNotKeepTheStretcher) {
    const Ref<Character> patient = OnTheStretcher().As<Character>();
    ASSERT_TRUE(patient);
    Record().OpenGameTimes = 1;  // No sign-in calendar over the map.
    Tap("BackBtn");
    WaitForRoom("SelectRoom");
    // Done from the map, while the basement is not on show; the reference taken earlier still
    // reaches the patient.
    patient->Child("CharaNeed")->Get<CharaNeed>()->LongSleep();
    Enter("School", 0);
    Reveal("Ambulance");
    // Nobody has unloaded him, so the stretcher must have let go of him by itself. Otherwise the
    // trip below would keep him aboard and bring no mermaid.
    EXPECT_FALSE(OnTheStretcher());
    RoundTrip();
    ASSERT_TRUE(OnTheStretcher());
    EXPECT_EQ(OnTheStretcher()->Name(), "Special_MeiRenYu");
}

TEST_F(Ambulance, APatientWhoTurnsGhostWhileAnotherFloorIsShownStaysOnTheStretcherAndNotThere) {
    const Ref<CarBed_Vessel> stretcher = Stretcher();
    const Ref<Character> patient = OnTheStretcher().As<Character>();
    ASSERT_TRUE(patient);
    Reveal("FuYiCeng/电梯/sign/Yi");
    Tap("FuYiCeng/电梯/sign/Yi");
    Wait(8);
    // Makes sure that the lift has arrived and the other floor is the one shown, or the ghost
    // would appear under the wrong conditions.
    ASSERT_EQ(MyGlobal::Instance()->rightDownRange, Find("YiCeng/Right"));
    patient->Child("CharaNeed")->Get<CharaNeed>()->LongSleep();
    Wait(1);
    EXPECT_EQ(patient->parentVessel, stretcher);
    // The vessel and the object tree are two separate records of where the patient is, and both
    // must still name the stretcher.
    EXPECT_TRUE(patient->object->IsUnder(stretcher->object));
}

TEST_F(Ambulance, TheSpongeWashesTheCarCleanWithOneSparkle) {
    const Ref<HaiMian> sponge = Find<HaiMian>("Sponge");
    const Ref<Object> panel = Find("BackDoor/Panel");
    // Two patches of dirt on the same panel, washed one after the other to show that the sponge
    // works where it is held.
    const Ref<Object> low = panel->Child(1), high = panel->Child(2);
    Reveal("Sponge");
    Down(sponge);
    // A short first move is enough for the sound and the bubbles, before any dirt is reached.
    MoveBy({0.5f, 0}, 0.2f);
    EXPECT_TRUE(Heard(Sound::xichePaoPao));
    EXPECT_TRUE(sponge->bubble->IsShown());
    Move(low->XY(), 0.5f);
    // Rubs to and fro and ends where it began: three rounds of two strokes at 0.6 seconds make 3.6
    // seconds over the low patch.
    for (int rub = 0; rub < 3; ++rub) {
        MoveBy({0.3f, 0}, 0.6f);
        MoveBy({-0.3f, 0}, 0.6f);
    }
    EXPECT_EQ(sponge->TotalFade, 0);
    EXPECT_TRUE(sponge->isCreate);
    EXPECT_EQ(low->Get<SpriteRenderer>()->color.a, 0);
    // The high patch has hardly faded, so the rubbing did not reach beyond the low one.
    EXPECT_GT(high->Get<SpriteRenderer>()->color.a, 0.9f);
    // No rubbing this time: 0.4 seconds over the high patch clear it, where the low one was given
    // 3.6.
    Move(high->XY(), 0.3f);
    Wait(0.1f);
    EXPECT_EQ(high->Get<SpriteRenderer>()->color.a, 0);
    Up();
    EXPECT_FALSE(sponge->bubble->IsShown());
}

TEST_F(Ambulance, TheDoorsTheSeatAndTheKey) {
    // The door has one object to tap for each state, and the test taps the one that fits the state
    // it is in.
    Tap("BackDoor/Opened");
    EXPECT_TRUE(Heard(Sound::autoDoor));
    // Slightly longer than the panel's slide, so that its final place is measured and not a point
    // on the way.
    Wait(1.1f);
    EXPECT_NEAR(Find("BackDoor/Panel")->LocalPosition().x, kDoorShutX, 0.001f);
    Tap("BackDoor/Closed");
    EXPECT_TRUE(Heard(Sound::jiuhucheOpenDoor));
    Wait(1.1f);
    EXPECT_NEAR(Find("BackDoor/Panel")->LocalPosition().x, kDoorOpenX, 0.001f);

    // Shut, the ambulance drives out in silence and opens it with its own sound on return.
    Tap("BackDoor/Opened");
    Wait(1.1f);
    // The taps above have just made the door's sound; without clearing it, the check for silence
    // would fail.
    TakeTrace();
    RoundTrip();
    EXPECT_FALSE(Heard(Sound::autoDoor));
    EXPECT_TRUE(Heard(Sound::jiuhucheOpenDoor));
    Wait(1);
    EXPECT_NEAR(Find("BackDoor/Panel")->LocalPosition().x, kDoorOpenX, 0.001f);

    // Out of use, neither a tap nor the ambulance moves it.
    Find<Car_HouMenSwitch>("BackDoor")->SetCanUse(false);
    // Neither sound may come from here on, and the door must still stand open after a whole trip.
    TakeTrace();
    Tap("BackDoor/Opened");
    RoundTrip();
    EXPECT_FALSE(Heard(Sound::autoDoor));
    EXPECT_FALSE(Heard(Sound::jiuhucheOpenDoor));
    EXPECT_NEAR(Find("BackDoor/Panel")->LocalPosition().x, kDoorOpenX, 0.001f);
    // Gives the door back its use before the rest of the test goes on with the car.
    Find<Car_HouMenSwitch>("BackDoor")->SetCanUse(true);

    Tap("FrontDoor/Closed");
    EXPECT_TRUE(Find("FrontDoor/Opened")->IsShown());
    // The patient is taken off before another character is brought to the car.
    Unload();
    Bring("Mao", "DriverSeat");
    Wait(1);
    EXPECT_TRUE(Find("DriverSeat/Belt")->IsShown());

    TakeTrace();
    Carry("CarKey", Find("AmbulanceBay")->XY() + Vec2(-5, -0.3f));
    Wait(0.5f);
    EXPECT_TRUE(Heard(Sound::yaoshiDrop));
}

TEST_F(Ambulance, TheCanTakesTheColourOfTheDotTappedAndSpraysTheCar) {
    Reveal("RedDot");
    Tap("RedDot");
    const Ref<Object> can = Find("Brush");
    // The can becomes the dot's child, so its place is checked in the dot's own coordinates.
    EXPECT_EQ(can->Parent(), Find("RedDot"));
    EXPECT_EQ(can->LocalPosition(), kOnTheDot);
    const Ref<PenQiBrushToy> spray = can->Get<PenQiBrushToy>();
    EXPECT_EQ(spray->color, Find<Car_Brush_Line>("RedDot")->color);

    Down(can);
    // Aims the point that sprays and not the can's origin. If that point lies 1 to the left of the
    // can, the can is moved to 1 right of the paint area, and the spray lands on it.
    Move(Find("SidePaint")->XY() - (can->Child("DrawPoint")->XY() - can->XY()), 0.4f);
    MoveBy({1, -0.5f}, 0.4f);
    Up();
    // Let go, the can returns to its dot by itself, and this is the time it gets for that.
    Wait(0.3f);
    EXPECT_EQ(can->Parent(), Find("RedDot"));
    EXPECT_EQ(can->LocalPosition(), kOnTheDot);
    EXPECT_TRUE(Heard(Sound::penQingXinJi));

    // The band brush gets a trace of its own, so the event must come from its stroke and not from
    // the can's.
    TakeTrace();
    Drag("BandBrush", Find("Stripe")->XY() + Vec2(-6, 0.2f), 0.6f);
    EXPECT_EQ(Find("BandBrush")->LocalPosition(), kOnTheDot);
    EXPECT_TRUE(Reported("负一层救护车涂色的点击次数"));
}

// The car's line painter is not placed in the basement: it is built here by hand and handed screen positions.
TEST_F(Ambulance, TheLinePainterDrawsALineForEachStrokeInTheColourOfTheButtonChosen) {
    const Ref<Object> station = Object::Create("LineStation", Find("AmbulanceBay"));
    const Ref<Car_MyPaint_Line> painter = station->Add<Car_MyPaint_Line>();
    const Ref<Object> canvasObject = Object::Create("LineCanvas", station);
    const Ref<Car_Paint_LineRenderer> canvas = canvasObject->Add<Car_Paint_LineRenderer>();
    // The canvas is wired by hand here, with a recogniser, a brush size and a guide to clear away
    // later.
    canvas->recognize = canvasObject->Add<Demo1>();
    canvas->brushSize = 0.3f;
    const Ref<Object> guide = Object::Create("Guide", Find("AmbulanceBay"));
    canvas->defObj = {guide};
    const Ref<Car_Brush_Line> red = Find<Car_Brush_Line>("RedDot"), blue = Find<Car_Brush_Line>("BlueDot");
    painter->brushes = {red, blue};
    // Lets the components just added start before the test calls them.
    Wait(0.1f);

    // The flag tells picking up from putting down: true chooses the button's colour and marks that
    // button alone, false at the end of the test stops the drawing.
    painter->ChooseBrush(blue, true);
    EXPECT_EQ(canvas->choosedColor, blue->color);
    EXPECT_EQ(canvas->brushSize, 0.3f);  // a colour button lends no size
    EXPECT_TRUE(blue->isChoosed);
    EXPECT_FALSE(red->isChoosed);

    const Camera& camera = *Camera::Main();
    const Vec2 from = Find("Stretcher")->XY(), to = from + Vec2(2, 1);
    TakeTrace();
    // The canvas takes screen positions and turns them back into places in the room, so the points
    // are converted first. Three drags without an exit between them make one stroke with three
    // points.
    for (const Vec2 point : {from, from + Vec2(1, 0.5f), to}) canvas->OnBrushDrag(camera.WorldToScreen(point));
    // The camera must hold still during a stroke, or the picture would slide away under the
    // finger; the exit frees it again.
    EXPECT_FALSE(MoveCam::Instance()->canUse);
    ASSERT_EQ(canvasObject->ChildCount(), 1);
    const Ref<LineRenderer> line = canvasObject->Child(0)->Get<LineRenderer>();
    EXPECT_EQ(line->color, blue->color);
    ASSERT_EQ(line->points.size(), 3u);
    // Compares the span from first to last point, here (2, 1), so the check does not depend on
    // where the line's own origin lies.
    EXPECT_LT(Distance(line->points.back() - line->points.front(), to - from), 0.01f);
    canvas->OnBrushExit();
    EXPECT_TRUE(MoveCam::Instance()->canUse);

    canvas->OnBrushDrag(camera.WorldToScreen(from));
    EXPECT_EQ(canvasObject->ChildCount(), 2);  // a new stroke, a new line
    canvas->OnBrushExit();

    painter->ChooseBrush(red, false);
    canvas->OnBrushDrag(camera.WorldToScreen(to));
    EXPECT_EQ(canvasObject->ChildCount(), 2);  // put down, it draws nothing

    canvas->CleanAllLine();
    // The lines are gone from the tree a moment after the call, not necessarily within it.
    Wait(0.1f);
    EXPECT_EQ(canvasObject->ChildCount(), 0);
    // Cleaning also hides the guide and empties the list that held it.
    EXPECT_FALSE(guide->IsActive());
    EXPECT_TRUE(canvas->defObj.empty());
}

}  // namespace

namespace {

using PharmacyBoard = Ambulance;

// Whoever is in the building waits in the board's list, and one of them has an order on show. The
// patient found on the stretcher is in that list from the start, ahead of anyone the player brings
// in later.
TEST_F(PharmacyBoard, WhoeverLeavesTheTrayInTheBuildingOrdersAPotionAndDrinkingItServesOnce) {
    Reveal("OrderBoard");
    const Ref<FuYi_QuYao> board = Find<FuYi_QuYao>("OrderBoard");
    const std::string first = OnTheStretcher()->Name();
    EXPECT_EQ(board->CharaNames.front(), first);
    EXPECT_TRUE(board->YaoPin->object->IsShown());
    EXPECT_TRUE(board->AllHead->Child(board->CurCharaName + "_head")->IsShown());
    const std::string before = board->CurCharaName;
    Bring("Mao", Find("OrderBoard")->XY() + Vec2(-2.5f, -6.3f));
    EXPECT_EQ(board->CharaNames.back(), "Mao");
    EXPECT_EQ(board->CurCharaName, before);  // a newcomer does not change the order on show

    // Leaves Mao as the only one waiting, so that the next order shown has to be his; with others
    // in the list it could be anyone's.
    board->CharaNames = {"Mao"};
    board->ShowYao();
    ASSERT_EQ(board->CurCharaName, "Mao");
    // The index links the order to two things: with index 2, the potion to give is Potion2 and the
    // picture on the board is entry 2 of its sprites.
    const std::string potion = fmt::format("Potion{}", board->NeedPotionIndex);
    EXPECT_EQ(board->YaoPin->sprite, board->AllYaoPin[board->NeedPotionIndex]);
    Give(potion, "Mao/Mouth");
    Wait(4);
    // Counts the reports exactly, since a potion that served twice would also pass a mere check
    // that one was made.
    EXPECT_EQ(std::ranges::count(Events(), std::string("负一层药房给药的次数")), 1);
    EXPECT_TRUE(board->CharaNames.empty());
    EXPECT_FALSE(board->AllHead->IsShown());

    Give(potion, "Mao/Mouth");  // a hidden board keeps no order
    Wait(4);
    EXPECT_EQ(std::ranges::count(Events(), std::string("负一层药房给药的次数")), 1);

    // Whoever comes out of the tray in another room orders nothing.
    Record().OpenGameTimes = 1;  // No sign-in calendar over the map.
    Enter("DarkMagic");
    // Taken out of the tray in this room, the character must not be added to the list of the
    // basement's board, which is still reachable through the reference.
    Bring("Houzi", Camera::Main()->View().At({0.5f, 0.3f}));
    EXPECT_FALSE(Find("Houzi")->Get<Character>()->IsInTray());
    EXPECT_FALSE(Contains(board->CharaNames, "Houzi"));
}

}  // namespace
