#include "characters/character.h"
#include "core/cast_names.h"
#include "core/machine_names.h"
#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/hospital.h"
#include "engine/ui/ui.h"
#include "hospital/basement/ambulance.h"
#include "hospital/care/need.h"
#include "hospital/repair/robots.h"
#include "hospital/repair/wear.h"
#include "play/play_test.h"
#include "playtest/aim.h"

namespace {

constexpr float kAdvertSeconds = 5.5f, kRepairSeconds = 3.2f;

class Repair : public PlayTest {
protected:
    bool IsGrey(const std::string& machine) const { return Find(machine)->Get<Renderer>()->color != Color::White(); }

    void Treat(const std::string& patient) {
        Bring(patient, "OperatingBed");
        Wait(1);
        Carry(patient, Find("OperatingBed")->XY() + Vec2(3, 0));
        Wait(1);
    }

    /// Starts again in the surgery, with both of its machines broken.
    void BreakSurgery() {
        Enter("SelectRoom");
        Record().XLCount[XLEnum::XLWkWuYingDengBed] = Record().XLCount[XLEnum::XLWkGameChair] = 0;
        SaveRecord();
        Restart();
        Enter("MagicShop");
        Reveal("OperatingBed/ServiceTip");
    }
};

TEST_F(Repair, ACuresBallBecomesTheRobotThatMendsABedWornOutByTwoPatients) {
    Enter("MagicShop");
    Treat("Shizi");
    EXPECT_FALSE(IsGrey("OperatingBed"));
    Treat("Tuzi");
    EXPECT_TRUE(IsGrey("OperatingBed"));
    EXPECT_TRUE(Heard(Sound::xiuliBroke));
    EXPECT_TRUE(Reported("XLWkWuYingDengBed损坏的次数"));

    Bring("Mao", "YaoArea/PatientSpot");
    Wait(1);
    Find<CharaNeed>("Mao")->ResumeNormalStarte();
    Wait(1);
    const Ref<JiQiBall> ball = Find<JiQiBall>();
    Give(ball, "Mao/LArm/HitArmPoint");
    Tap("GoToRobot_Btn");
    WaitForRoom("WonderRoom");
    Bring("Mao", Find("Conveyor/From")->XY() + Vec2(-1, -1));
    Wait(1);
    Carry(ball, "Conveyor/From");
    WaitUntil([&] { return !ball; });
    Wait(0.1f);
    EXPECT_EQ(Find<UiText>("RobotCount")->text, "x 1");

    const Ref<RobotToys> robot = Find<RobotToys>();
    Give(robot, "Mao/LArm/HitArmPoint");
    EXPECT_TRUE(IsShown("RobotMachine/Out"));
    Enter("MagicShop");
    Carry(robot, "OperatingBed");
    EXPECT_FALSE(robot->CanTouch());
    Wait(kRepairSeconds);
    EXPECT_FALSE(robot);
    EXPECT_FALSE(IsGrey("OperatingBed") || IsShown("ServiceTip"));
    EXPECT_EQ(Record().XiuLiRobotCount, 0);
    Treat("Houzi");
    EXPECT_EQ(Find<XiuLi>("OperatingBed")->GetCount(), 1);
    Enter("SelectRoom");
    EXPECT_FALSE(IsShown("GoToRobot_Btn")) << "the map keeps its corners clear";
}

TEST_F(Repair, TheMachineTakesTheNextBallOnlyWhenItsRobotHasBeenTouched) {
    Enter("WonderRoom");
    const Vec2 floor = Find("RobotMachine")->XY() + Vec2(-2, -1.2f);
    const auto feed = [&](const std::string& ball) {
        Carry(Spawn("ElementBall/" + ball, floor), "Conveyor/From");
        Wait(4);
    };
    feed("Ball_4");
    feed("Ball_5");
    EXPECT_EQ(Record().XiuLiRobotCount, 1);
    Carry("TwinkleRobot", floor + Vec2(6, 0));
    feed("Ball_1");
    EXPECT_TRUE(IsShown("EmberRobot"));
    EXPECT_EQ(Record().XiuLiRobotCount, 2);
}

// No finger points through a panel's dim: the tray's hand stands aside while the repair panel is up, even through a
// whole tap of its own, and taps on once the panel has gone.
TEST_F(Repair, TheTraysHandStandsAsideWhileTheRepairPanelDimsTheRoom) {
    BreakSurgery();
    ASSERT_TRUE(IsShown("Open_Btn/HintHand/Hand"));
    Tap("OperatingBed/ServiceTip");
    WaitFrames(2);
    ASSERT_TRUE(IsShown("uiXiuLiPanel/Dim"));
    for (int frame = 0; frame < 150; ++frame) {
        ASSERT_FALSE(IsShown("Open_Btn/HintHand/Hand") || IsShown("Open_Btn/HintHand/ClickHint")) << frame;
        WaitFrames(1);
    }
    Tap("uiXiuLiPanel/panel/close_Btn");
    Wait(0.5f);
    EXPECT_TRUE(IsShown("Open_Btn/HintHand/Hand"));
}

TEST_F(Repair, AnAdvertClosedEarlyLeavesTheMachineGreyAndItsTipWorking) {
    BreakSurgery();
    Tap("OperatingBed/ServiceTip");
    Tap("Use_Btn");
    EXPECT_TRUE(Heard(Sound::NewAdd_3));
    Tap("Ad_Btn");
    Wait(1);
    Tap("CloseAdvert");
    Wait(kAdvertSeconds);
    EXPECT_TRUE(IsGrey("OperatingBed"));

    Tap("OperatingBed/ServiceTip");
    const Ref<Object> panel = Find("uiXiuLiPanel");
    Tap("Ad_Btn");
    panel->Destroy();
    Wait(kAdvertSeconds);
    Tap("OperatingBed/ServiceTip");
    EXPECT_FALSE(IsShown("uiXiuLiPanel")) << "the robot that the advert sent is at work";
    Wait(kRepairSeconds);
    EXPECT_FALSE(IsGrey("OperatingBed"));
    EXPECT_TRUE(Reported("看激励视频分别维修的次数_OperatingBed"));
}

TEST_F(Repair, ARepairTakesOneRobotAndLeavesOtherMachinesTipsAlone) {
    BreakSurgery();
    Record().XiuLiRobotCount = 2;
    Tap("OperatingBed/ServiceTip");
    Tap("Use_Btn");
    Tap("OperatingBed/ServiceTip");
    EXPECT_FALSE(IsShown("uiXiuLiPanel"));
    Wait(kRepairSeconds);
    EXPECT_EQ(Record().XiuLiRobotCount, 1);

    // The bed's tip is back in the pool, and goes to the next machine that breaks.
    const Ref<XiuLi> bed = Find<XiuLi>("OperatingBed");
    Enter("WuGuan");
    const Ref<XiuLi> couch = Find<XiuLi>("EarCouch");
    couch->MinusCount();
    couch->MinusCount();
    couch->IfXiuLi();
    bed->ResumeCount();
    EXPECT_TRUE(IsShown("EarCouch/ServiceTip"));
}

TEST_F(Repair, AMachineWhoseLastPatientLeftThroughTheTrayStillAsksForRepair) {
    Enter("MagicShop");
    Treat("Shizi");
    Bring("Tuzi", "OperatingBed");
    Enter("WuGuan");
    Find<CharaNeed>("Tuzi")->LongSleep();
    Enter("MagicShop");
    EXPECT_TRUE(IsShown("OperatingBed/ServiceTip"));
}

}  // namespace

namespace {

struct Seat {
    int need;
    std::string room, seat, game;
    XLEnum machine;
    /// Well at first, and so free to catch the need.
    std::string bubbled;
};

// Each first showing of the building lays the first healthy character of the tray on the ambulance's stretcher, so
// the patients who tap their bubbles come from further down the tray.
const Seat kSeats[] = {
    {CharaNeed::kDentistry, "MagicStation", "DentistChair", "Yc_Game", XLEnum::XLYkGameChair, "Zhu"},
    {CharaNeed::kEmergency, "HugeWorld", "Stretcher", "Jz_Game", XLEnum::XLMzGameBed, "Yang"},
    {CharaNeed::kSurgery, "MagicShop", "SurgeryChair", "Wk_Game", XLEnum::XLWkGameChair, "Baozi"},
};

class SeatWear : public PlayTest {
protected:
    void TapTheBubbleOf(const std::string& patient, int need) {
        // Not the bubble of the patient who lies in the ambulance.
        const std::string bubble = patient + "/CharaNeed/Show/Need/Need_" + std::to_string(need);
        WaitFor(bubble, 3);
        Tap(bubble);
    }
    /// A patient made ill in the ward, who then taps its bubble.
    void CureAndTapTheBubbleOf(const std::string& patient, int need) {
        MyConst::Get().CharaState = {need};
        Enter("School", 0);
        Bring(patient, "YaoArea/PatientSpot");
        Wait(1);
        Give("Pill10", patient + "/Mouth");
        Reveal(patient);
        TapTheBubbleOf(patient, need);
    }
    /// The patient whom the ambulance brings falls ill with the need, and taps its bubble from the stretcher.
    void TapTheBubbleOfTheAmbulancePatient(int need) {
        MyConst::Get().CharaState = {need};
        Enter("School", 0);
        Reveal("Ambulance");
        const auto lying = Find<CarBed_Vessel>("Stretcher")->Contents();
        ASSERT_FALSE(lying.empty());
        TapTheBubbleOf(lying.front()->Name(), need);
    }
    /// Follows the bubble to the seat and tells how worn a seat that was whole is now.
    int WearAfterTheBubble(const Seat& seat) {
        WaitForRoom(seat.room);
        WaitFor(seat.game, 5);
        return Record().XLCount.at(seat.machine);
    }
};

// A patient is dropped on the seat, or taps its way there by its bubble.
TEST_F(SeatWear, EachPatientWearsTheSeatOnceHoweverItCame) {
    for (const Seat& seat : kSeats) {
        Enter(seat.room);
        Reveal(seat.seat);
        Bring("Mao", seat.seat);
        WaitFor(seat.game, 2);
        EXPECT_EQ(Record().XLCount.at(seat.machine), MyDataInfo::kFullGauge - 1) << seat.seat << " after a drop";
        Tap("Layer/Interface/Back");
        Enter("SelectRoom");
        Enter(seat.room);
        EXPECT_EQ(Record().XLCount.at(seat.machine), MyDataInfo::kFullGauge - 1)
            << seat.seat << " after coming back to its room";

        // Whole again before each bubble, so that a second wear shows: a worn seat stops at nothing.
        Restart();
        Record().XLCount[seat.machine] = MyDataInfo::kFullGauge;
        CureAndTapTheBubbleOf(seat.bubbled, seat.need);
        EXPECT_EQ(WearAfterTheBubble(seat), MyDataInfo::kFullGauge - 1) << seat.seat << " after a bubble";
        Restart();
    }
}

TEST_F(SeatWear, APatientWhomTheAmbulanceBroughtWearsTheSeatOnce) {
    for (const Seat& seat : kSeats) {
        Record().XLCount[seat.machine] = MyDataInfo::kFullGauge;
        TapTheBubbleOfTheAmbulancePatient(seat.need);
        EXPECT_EQ(WearAfterTheBubble(seat), MyDataInfo::kFullGauge - 1) << seat.seat;
        Restart();
    }
}

// The revive and the repair panels share their board: on the narrowest screen too their close button stands clear
// of the robot counter and the hint book's button in the corner.
TEST_F(Repair, TheOfferPanelsCloseButtonLeavesTheButtonsInTheCornerClearOnEveryScreen) {
    for (const platform::Size screen :
         {platform::Size{1024, 768}, platform::Size{1440, 1080}, platform::Size{1620, 1080}, platform::Size{1920, 1080},
          platform::Size{2400, 1080}}) {
        const std::string size = fmt::format("{}x{}", screen.width, screen.height);
        Launch({.screen = screen});
        Enter("SelectRoom");
        Record().XLCount[XLEnum::XLWkWuYingDengBed] = 0;
        Record().AllCharaState[CharaNameEnum::Lu] = CharaState::sleep;
        Record().LToolItemInfos[LToolsEnum::orange] = LToolStatesEnum::WasUsed;
        SaveRecord();
        Restart();
        const auto expectClear = [&](const std::string& panel) {
            const std::optional<Rect> close = Aim::VisibleArea(Find(panel + "/panel/close_Btn"));
            ASSERT_TRUE(close) << panel << " at " << size;
            for (const char* corner : {"GoToRobot_Btn", "LToHintBookBtn"}) {
                const std::optional<Rect> button = Aim::VisibleArea(Find(corner));
                ASSERT_TRUE(button) << corner << " at " << size;
                EXPECT_FALSE(close->Overlaps(*button)) << panel << " over " << corner << " at " << size;
            }
            EXPECT_GT(close->min.y, 0) << panel << " at " << size;
            Tap(panel + "/panel/close_Btn");
            WaitFrames(2);
        };
        Enter("MagicShop");
        Reveal("OperatingBed/ServiceTip");
        Tap("OperatingBed/ServiceTip");
        WaitFrames(2);
        expectClear("uiXiuLiPanel");
        Enter("DarkMagic");
        Tap("Open_Btn");
        Wait(1);
        Reveal("Lu");
        Tap("Lu/CharaNeed/YouLing");
        WaitFrames(2);
        expectClear("uiFuHuoPanel");
    }
}

}  // namespace
