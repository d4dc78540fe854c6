/*
 * Plays illness through from the first symptom to a cure or a ghost, and then through the ways
 * back to life. The helpers set up either a patient in a room or ghosts in the tray, and the tests
 * go on from there with taps, drags, pills, potions and adverts. Results are read from the
 * character, its need, the open panel and the record, some of them again after a restart. Timing
 * matters throughout, because an untreated patient becomes a ghost after six minutes.
 */
#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/cast_names.h"
#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/ui/ui.h"
#include "hospital/care/need.h"
#include "play/play_test.h"

namespace {

// Long enough to outlast one advert, so that its reward can be checked straight after the wait.
constexpr float kAdvertSeconds = 5.5f;

class Care : public PlayTest {
protected:
    Ref<Character> Who(const std::string& name) const { return Find<Character>(name); }
    Ref<CharaNeed> NeedOf(const std::string& name) const { return Who(name)->curCharaNeed.As<CharaNeed>(); }
    // Goes by the sign on show, not by the character's state. A ghost shows no such sign, so tests
    // that accept either ask for IsGhost as well.
    bool IsIll(const std::string& name) const { return NeedOf(name)->ShowObj->IsShown(); }

    /// Feeds a healthy character a germ, on B1.
    void Infect(const std::string& name, int need) {
        // With a single entry there is no other need to draw, which lets the tests name the
        // matching bubble and pill. It has to be set before the pill is given.
        MyConst::Get().CharaState = {need};
        Enter("School", 0);
        Bring(name, "YaoArea/PatientSpot");
        Wait(1);
        Give("Pill10", name + "/Mouth");
        // A failed ASSERT returns from this helper only. The calling test is marked as failed but
        // still runs on.
        ASSERT_TRUE(IsIll(name));
    }

    /// Starts again in the ward, with these ghosts in the tray.
    void Haunt(std::initializer_list<CharaNameEnum> ghosts) {
        // The ghosts are written into the record alone, and the restart then sets up the figures
        // from it.
        Enter("SelectRoom");
        for (const CharaNameEnum ghost : ghosts) Record().AllCharaState[ghost] = CharaState::sleep;
        SaveRecord();
        Restart();
        Enter("DarkMagic");
    }

    // The part is a path below the character's CharaNeed. The button is tapped only when the tray
    // is shut, so this can be called with the tray in either state.
    void TapInTray(const std::string& name, const std::string& part) {
        if (!BanShi::Instance()->isBanShiOpen) Tap("Open_Btn");
        Wait(1);
        Reveal(name);
        Tap(name + "/CharaNeed/" + part);
    }

    void Watch(const std::string& button) {
        Tap(button);
        Wait(kAdvertSeconds);
    }
};

TEST_F(Care, LeftAloneSomebodyFallsIllAfterAMinuteAndIsAGhostSixMinutesLater) {
    Enter("SelectRoom");
    const double began = Time::Now();
    Enter("DarkMagic");
    WaitFor("CharaNeed/Show", 70);
    const double fellIll = Time::Now();
    // The minute is counted from the map, so the three seconds of tolerance also cover entering
    // the ward.
    EXPECT_NEAR(fellIll - began, 60, 3);

    const Ref<Character> patient = Find("CharaNeed/Show")->GetInParent<Character>();
    const Ref<Object> bubble = patient->curCharaNeed.As<CharaNeed>()->CurNeedObj;
    // This leaves 19.5 seconds before the first stage below, into which the drag and both room
    // changes must fit.
    Wait(100);
    Bring(patient->Name(), "YaoArea/PatientSpot");
    Enter("MagicShop");
    Enter("DarkMagic");
    EXPECT_TRUE(bubble && bubble->IsShown()) << "neither a drag nor another room draws a new need";

    // Waits until a moment counted from the start of the illness, so the time taken by earlier
    // steps does not add up. If 110 seconds have passed, at(119.5f) waits 9.5 more.
    const auto at = [&](float second) { Wait(fellIll + second - Time::Now()); };
    const auto shows = [&](const std::string& part) { return patient->Find(part)->IsShown(); };
    struct Stage {
        float second;
        int flag;
        bool warned;
    };
    // Each mark and the warning come on their second, not before.
    for (const auto& [second, flag, warned] : {Stage{119.5f, 1, false},
                                               {120.5f, 2, false},
                                               {239.5f, 2, false},
                                               {240.5f, 3, false},
                                               {299.5f, 3, false},
                                               {300.5f, 3, true},
                                               {330.5f, 3, true},
                                               {331.5f, 4, true},
                                               {359.5f, 4, true}}) {
        at(second);
        for (int mark = 1; mark <= 4; ++mark) {
            // Exactly one of the four flags may be shown: at 240.5 seconds that is flag3, and
            // flags 1, 2 and 4 must be hidden.
            EXPECT_EQ(shows("flag" + std::to_string(mark)), mark == flag) << "flag" << mark << " at " << second;
        }
        EXPECT_EQ(shows("red"), warned) << second;
        EXPECT_FALSE(patient->IsGhost()) << second;
    }
    at(360.5f);
    EXPECT_TRUE(patient->IsGhost() && shows("YouLing") && !shows("Show"));
}

TEST_F(Care, TheBubbleLeadsToThePillsAndTheRightOneCuresForOneBall) {
    Infect("Lu", 3);
    Enter("WuGuan");
    TapInTray("Lu", "Show/Need/Need_3");
    Wait(3);
    EXPECT_TRUE(IsShown("YaoEffect"));
    EXPECT_TRUE(IsInView("Pill3"));
    // The tap has to take her out of the tray as well, since the pill is then given to her in the
    // room.
    EXPECT_FALSE(Who("Lu")->IsInTray());

    Give("Pill3", "Lu/Mouth");
    Wait(3);
    EXPECT_EQ(Who("Lu")->State(), CharaState::normal);
    EXPECT_FALSE(IsIll("Lu"));
    Give("Pill3", "Lu/Mouth");  // It has grown back, and does nothing for the healthy.
    Wait(3);
    EXPECT_EQ(Find("WuGuan")->GetAllInChildren<JiQiBall>().size(), 1);
}

TEST_F(Care, APatientLiftedToTheTopOfTheScreenStillShowsItsNeed) {
    Infect("Lu", 3);
    Down("Lu");
    Move(Target::Pixel{{960, 1040}});  // near the top: pixels count from the bottom
    Wait(0.5f);
    const Ref<Object> sign = NeedOf("Lu")->ShowObj;
    // Starts below every possible bound, so the highest edge among all the sign's renderers wins,
    // whichever part it belongs to.
    float top = -std::numeric_limits<float>::infinity();
    for (const Ref<Renderer>& part : sign->GetAllInChildren<Renderer>()) top = std::max(top, part->Bounds().max.y);
    EXPECT_LE(top, Camera::Main()->View().max.y + 0.01f);
    EXPECT_TRUE(IsInView(NeedOf("Lu")->CurNeedObj));
    Up();
}

// These leave Lu alone: from the building's first showing on, she lies ill on the ambulance's stretcher.
TEST_F(Care, InTheBuildingTheBubbleLeadsToTheShownFloorsPills) {
    MyConst::Get().CharaState = {1};
    Enter("School", 3);
    // Falls ill from pill 10 directly, without a drag. The need is 1, the only one in the list.
    NeedOf("Tuzi")->EatYaoWan("10");
    TapInTray("Tuzi", "Show/Need/Need_1");
    Wait(3);
    // The full path ties the spot, and the pill below, to SanCeng. Being led to the same things on
    // another floor would fail here.
    EXPECT_LT(Distance(Find("Tuzi")->XY(), Find("SanCeng/YaoArea/PatientSpot")->XY()), 0.5f);
    Give("SanCeng/YaoArea/TopPills/Pill1", "Tuzi/Mouth");
    Wait(2);
    EXPECT_TRUE(IsInView(Find<JiQiBall>()));
}

TEST_F(Care, AWrongPillGivesBackHalfTheTime) {
    Infect("Tuzi", CharaNeed::kDentistry);
    Reveal("Pill1");
    const double fellIll = Time::Now();
    // Past the 300 seconds at which the red warning comes on, so that its going out again proves
    // that time was given back.
    Wait(305);
    Give("Pill1", "Tuzi/Mouth");
    // Half the elapsed time stays on the dial. A pill given after 306 seconds leaves 153, so the
    // ghost is due 360 - 153 = 207 seconds later. The first check ends four seconds before that,
    // which also allows for the clock being read a little after the illness began, and the second
    // covers the six seconds that follow.
    const double halved = (Time::Now() - fellIll) / 2;
    EXPECT_FALSE(IsShown("Tuzi/CharaNeed/Show/red"));
    EXPECT_FALSE(Within(360 - halved - 4, [&] { return Who("Tuzi")->IsGhost(); }));
    EXPECT_TRUE(Within(6, [&] { return Who("Tuzi")->IsGhost(); }));
}

TEST_F(Care, ACureRightAfterAWrongPillLeavesNoDialRunning) {
    Infect("Lu", 2);
    // Both pills are swallowed without a frame between them, so the cure meets a dial that the
    // wrong pill has only just set back.
    NeedOf("Lu")->EatYaoWan("1");
    NeedOf("Lu")->EatYaoWan("2");
    // Rules out a fresh illness, so a ghost within the 370 seconds could only come from the old
    // dial.
    Who("Lu")->CanSick = false;
    EXPECT_FALSE(Within(370, [&] { return Who("Lu")->IsGhost(); }));
}

TEST_F(Care, ASavedPatientWhoIsCuredEarlyStaysWell) {
    Enter("DarkMagic");
    Wait(6);
    NeedOf("Mao")->ResumeNormalStarte();
    Who("Mao")->CanSick = false;
    EXPECT_FALSE(Within(370, [&] { return IsIll("Mao"); }));
    // The lion is the control: illness did go on for others during the wait. Six minutes may have
    // run out by now, so a ghost counts too.
    EXPECT_TRUE(IsIll("Shizi") || Who("Shizi")->IsGhost());
}

TEST_F(Care, ADepartmentsBubbleTakesThePatientToItsSeat) {
    Infect("Lu", CharaNeed::kEmergency);
    Reveal("Lu");
    Tap("Need_8");
    WaitForRoom("HugeWorld");
    EXPECT_TRUE(Within(5, [&] { return IsShown("Jz_Game"); }));
}

TEST_F(Care, AFoundPotionRevivesOneGhostAndIsFoundOnlyOnce) {
    Haunt({CharaNameEnum::Lu});
    Record().FuHuoPotion = 0;
    TapInTray("Lu", "YouLing");
    // The grey shade is the only sign that no potion is left; the button is still there, and
    // tapping it must do nothing.
    const auto looksSpent = [&] { return Find<UiImage>("Use_Btn")->look.shade == Shade::Grey; };
    EXPECT_TRUE(looksSpent());
    Tap("Use_Btn");
    EXPECT_TRUE(Who("Lu")->IsGhost());
    // One tap at the screen's left edge and one on the ghost behind the panel. If either got
    // through, for instance by opening a second panel, the number of buttons would no longer be
    // four.
    Tap(Target::Pixel{{5, Screen::Height() / 2}});
    Tap(Find("Lu/CharaNeed/YouLing")->XY() + Vec2(0, 0.3f));
    EXPECT_EQ(Find("GameUI")->GetAllInChildren<Button>().size(), 4) << "no tap goes through the panel";
    Tap("close_Btn");

    Reveal("HiddenPotion");
    Tap("HiddenPotion");
    Wait(4);
    EXPECT_FALSE(IsShown("HiddenPotion"));
    TapInTray("Lu", "YouLing");
    EXPECT_EQ(Find<UiText>("Use_Btn/Count")->text, "x 1");
    EXPECT_FALSE(looksSpent());
    Tap("Use_Btn");
    EXPECT_FALSE(IsShown("uiFuHuoPanel"));
    Bring("Lu", "YaoArea/PatientSpot");

    Restart();
    Enter("DarkMagic");
    EXPECT_FALSE(Who("Lu")->IsGhost());
    // One potion was found and one used, so the count is back at 0, and the bottle must not
    // reappear to be found again.
    EXPECT_EQ(Record().FuHuoPotion, 0);
    EXPECT_FALSE(IsShown("HiddenPotion"));
}

TEST_F(Care, AnAdvertRevivesAGhostInTheRoomEvenWhenThePanelIsGoneByThen) {
    Infect("Lu", 1);
    Reveal("Lu");
    Wait(361);
    Tap("Lu/CharaNeed/YouLing");
    // The panel is destroyed while its advert is still running, so the reward must not depend on
    // the panel being alive when the advert ends.
    const Ref<Object> panel = Find("uiFuHuoPanel");
    Tap("Ad_Btn");
    panel->Destroy();
    Wait(kAdvertSeconds);
    EXPECT_FALSE(Who("Lu")->IsGhost());
    EXPECT_TRUE(IsShown("Lu/Head"));
}

TEST_F(Care, ThreeAdvertsWakeTheWholeTrayAcrossARestart) {
    Haunt({CharaNameEnum::Lu, CharaNameEnum::Tuzi});
    TapInTray("Lu", "YouLing");
    Watch("AdAll_Btn");
    Watch("AdAll_Btn");

    Restart();
    Enter("DarkMagic");
    TapInTray("Tuzi", "YouLing");
    // The two adverts seen before the restart still count, though the panel is now opened from
    // another ghost.
    EXPECT_EQ(Find<UiText>("WatchAdText")->text, "Watch 2/3 Videos to Wake All");
    EXPECT_TRUE(Who("Lu")->IsGhost());
    Watch("AdAll_Btn");
    EXPECT_FALSE(Who("Lu")->IsGhost() || Who("Tuzi")->IsGhost());
    EXPECT_FALSE(IsShown("uiFuHuoPanel"));
    // The third advert uses up the count, so the next waking of the tray takes three again.
    EXPECT_EQ(Record().watchAdCount, 0);
}

TEST_F(Care, AnAdvertCountAtItsLargestWakesTheTrayWithTheNextAdvert) {
    Haunt({CharaNameEnum::Lu});
    // Another advert has no room to be added above this value, yet it must still count as reaching
    // the goal and set the count back to 0.
    Record().watchAdCount = MyDataInfo::kMostCount;
    TapInTray("Lu", "YouLing");
    Watch("AdAll_Btn");
    EXPECT_FALSE(Who("Lu")->IsGhost());
    EXPECT_EQ(Record().watchAdCount, 0);
}

}  // namespace
