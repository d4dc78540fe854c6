/*
 * Plays the hospital robots and the defibrillator paddles as a child would, with taps, drags and
 * waits on objects found by path, then compares what is shown, heard, reported and recorded. One
 * fixture works mainly on the lobby robot: a test enters the building, taps arrows to open hatches
 * or opens the editor, and reads the outcome from live components and from `Record()`. The other
 * drags paddles from a defibrillator box, or from the robot's own, onto a patient. Order matters:
 * record and store entries are set before the room or panel that depends on them is opened, and
 * waits let an animation finish before its result is checked.
 */
#include "hospital/robot/robot.h"

#include <algorithm>
#include <limits>

#include "core/record/save_read_info.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sorting_group.h"
#include "engine/ui/ui_image.h"
#include "hospital/robot/defibrillator.h"
#include "hospital/robot/part_pickup.h"
#include "hospital/robot/robot_edit_panel.h"
#include "hospital/robot/robot_move.h"
#include "platform/host.h"
#include "play/play_test.h"
#include "playtest/aim.h"

namespace {

// Indexed by the floor number given to `Enter("School", floor)`, so index 1 is the lobby's
// `YiCeng` and index 4 the roof's `SiCeng`. Its size also serves as the expected number of robots
// in the building.
constexpr std::string_view kFloors[] = {"FuYiCeng", "YiCeng", "ErCeng", "SanCeng", "SiCeng"};
/// Long enough for the slowest opening of a hatch.
constexpr float kOpenSeconds = 1.8f;
/// The arm's way down, its work and its way up.
constexpr float kInstallSeconds = 4.2f;

// `Arrow` and `OpenEditor` use paths of the lobby robot, so a test has to be on floor 1, normally
// through `LobbyRobot`, before it calls them.
class Robots : public PlayTest {
protected:
    /// The robot of the lobby, with its first arrow tap already behind it.
    Ref<JiQiRen> LobbyRobot(bool firstUseOver = true) {
        // 999 is the value the game itself stores once the first arrow tap has opened the editor.
        // Without it, the first `Arrow` of a test would bring up the editor instead of a hatch.
        if (firstUseOver) Host().store.SetInt(JiQiRen::kFirstUseKey, 999);
        Enter("School", 1);
        Reveal("YiCeng/JiQiRen");
        return Find<JiQiRen>("YiCeng/JiQiRen");
    }

    // Returns only after the hatch has had time to open, so callers can check its contents at
    // once. Calling it twice in a row therefore goes through two full openings.
    void Arrow(std::string_view side) {
        const std::string arrow = "YiCeng/JiQiRen/" + std::string(side);
        Reveal(arrow);  // The robot may have glided out of view.
        Tap(arrow);
        Wait(kOpenSeconds);
    }

    // Names come back in child order, which is why callers can compare them with an ordered list
    // and so check the sequence as well as the contents.
    std::vector<std::string> Shown(std::string_view hatch) const {
        std::vector<std::string> names;
        for (const Ref<Object>& item : Find(hatch)->Children())
            if (item->IsActive()) names.push_back(item->name);
        return names;
    }

    // Does not scroll to the robot, so its edit button must already be in view. The panel is
    // looked up after the wait, once it has had half a second to open.
    Ref<JqrEditPanel> OpenEditor() {
        Tap("YiCeng/JiQiRen/EditBtn");
        Wait(0.5f);
        return Find<JqrEditPanel>("uiJiQiRenPanel");
    }

    /// The parts of one list of the editor, in the order of its buttons.
    std::vector<std::string> ListOrder(std::string_view list) const {
        std::vector<std::string> order;
        // `OutLight`, the outline of the chosen card, sits among the buttons but is no part.
        // Leaving it out keeps a name's position equal to the number in its button's name: the
        // entry at index 3 belongs to `Part3`, which `ChoosePart` relies on.
        for (const Ref<Object>& button : Find(std::string(list) + "/Content")->Children())
            if (button->name != "OutLight") order.push_back(button->Child(0)->name);
        return order;
    }

    /// Whether the robot, drawn where it stands, covers some of `sight` from side to side.
    static bool Covers(const Ref<Object>& robot, const Ref<Renderer>& sight) {
        // Starts as an empty rectangle at the robot's own position and grows by the bounds of its
        // renderers, so the arms and head count and not just the body.
        Rect drawn = Rect::Around(robot->XY(), {0, 0});
        for (const Ref<Renderer>& part : robot->GetAllInChildren<Renderer>()) drawn = drawn.Including(part->Bounds());
        const Rect hidden = sight->Bounds();
        // Height is ignored, since only the sideways overlap matters. The comparisons are strict,
        // so edges that merely touch do not count: a robot drawn from 2 to 5 does not cover a
        // sight from 5 to 7, but does cover one from 4.9 to 7.
        return drawn.max.x > hidden.min.x && drawn.min.x < hidden.max.x;
    }

    /// Taps a tab and a part of its list, and says which part that was.
    std::string ChoosePart(std::string_view tab, int button) {
        Tap(std::string(tab) + "_Btn");
        // `at` throws when the list has no such button, so a wrong index ends the test here. For
        // tab `Leg` and button 0 this reads the first name in `LegPanel`, and the tap then goes to
        // `LegPanel/Content/Part0`.
        std::string part = ListOrder(std::string(tab) + "Panel").at(button);
        Tap(std::string(tab) + "Panel/Content/Part" + std::to_string(button));
        return part;
    }
};

TEST_F(Robots, EachFloorHasItsOwnRobotInItsRecordedPartsWanderingOnlyThatFloor) {
    for (int floor = 0; floor < 5; ++floor) {
        Enter("School", floor);
        const std::string path = std::string(kFloors[floor]) + "/JiQiRen";
        const Ref<JiQiRen> robot = Find<JiQiRen>(path);
        ASSERT_EQ(robot->RobotId, floor);
        // The recorded order is head, body, arm, leg. The head is checked through a child named
        // after the part, the others by sprite id, with `left` added to the arm's name for one arm
        // of the pair.
        const std::vector<std::string>& parts = Record().JiQiRenPartData.at(floor);
        EXPECT_TRUE(IsShown(path + "/TouShi/" + parts[0]));
        EXPECT_EQ(robot->Body->sprite.Id(), parts[1]);
        EXPECT_EQ(robot->LeftArm->sprite.Id(), parts[2] + "left");
        EXPECT_EQ(robot->Leg->sprite.Id(), parts[3]);
        EXPECT_EQ(robot->jqrState, JqrState::moving);
    }
    // The loop above ended on floor 4, so the roof's robot is the one in the current room and can
    // be watched without entering again.
    const Ref<JiQiRen> robot = Find<JiQiRen>("SiCeng/JiQiRen");
    std::set<std::string> faces;
    std::set<float> xs;
    // Twelve looks 11 s apart follow the robot for over two minutes. The sets keep only distinct
    // values, so repeated faces and stops are allowed as long as at least 3 faces and 6 positions
    // turn up.
    for (int look = 0; look < 12; ++look) {
        Wait(11);
        faces.insert(robot->HeadSpine->Current());
        xs.insert(robot->object->LocalPosition().x);
        const Vec2 at = robot->object->LocalPosition().xy();
        EXPECT_TRUE(at.x >= -13.1f && at.x <= 27.1f && at.y >= -4.4f && at.y <= -3.6f) << at.x << ", " << at.y;
        EXPECT_EQ(robot->object->LocalScale(), Vec3::All(1)) << "a robot is never mirrored";
    }
    EXPECT_GE(faces.size(), 3u);
    EXPECT_GE(xs.size(), 6u);
}

TEST_F(Robots, TheMoveButtonStopsTheRobotWhichSetsOffAgainUnlessAFunctionWasOpened) {
    const Ref<JiQiRen> robot = LobbyRobot();
    Tap("YiCeng/JiQiRen/MoveBtn");
    EXPECT_EQ(robot->jqrState, JqrState::normal);
    const Vec2 stopped = robot->object->XY();
    // The two waits bracket the moment of setting off: after 19 s the robot has not moved at all,
    // and 1.5 s later it is under way.
    Wait(19);
    EXPECT_EQ(robot->object->XY(), stopped);
    Wait(1.5f);
    EXPECT_EQ(robot->jqrState, JqrState::moving);

    Tap("YiCeng/JiQiRen/MoveBtn");
    Arrow("RightArrow");
    EXPECT_EQ(robot->jqrState, JqrState::chuchan);
    // More than twice the time after which the robot without an open function had set off, so the
    // open function must be what holds it.
    Wait(45);
    EXPECT_EQ(robot->jqrState, JqrState::chuchan) << "a robot with a function open stays with it";
    Tap("YiCeng/JiQiRen/MoveBtn");
    EXPECT_EQ(robot->jqrState, JqrState::moving);
    EXPECT_FALSE(IsShown("YiCeng/JiQiRen/ChuChanYi")) << "setting off closes the defibrillator";
    EXPECT_EQ(robot->CurDuZi()->Current(), "moren");
}

TEST_F(Robots, AnAreaWithNoInsideLeavesTheRobotWhereItStands) {
    const Ref<JiQiRen> robot = LobbyRobot();
    Tap("YiCeng/JiQiRen/MoveBtn");
    // The four corners meet in a single point 3 units to the robot's right, which leaves the area
    // no width or height. The robot was stopped first, so its position is the same for all four
    // corners.
    for (std::string_view corner : {"A", "B", "C", "D"})
        Find("YiCeng/JiQiRenActionRange/" + std::string(corner))->SetXY(robot->object->XY() + Vec2(3, 0));
    const Vec2 stood = robot->object->XY();
    Tap("YiCeng/JiQiRen/MoveBtn");
    Wait(10);
    EXPECT_EQ(robot->jqrState, JqrState::moving);
    // The state says moving, yet the position is exactly unchanged: the robot does not glide to
    // the point where the corners meet.
    EXPECT_EQ(robot->object->XY(), stood);
}

TEST_F(Robots, ARobotRestsOnlyWhereItHidesNeitherTheLiftNorADoorNorTheMedicineCabinet) {
    // A robot may stay where it rests for as long as a child plays with it, so the lift's arch and its signs, the
    // floor's doors, its medicine cabinet and 1F's masks stay in sight behind its stops; it only passes in front of
    // them.
    struct Floor {
        int number;
        std::vector<std::string> inSight;
    };
    const Floor floors[] = {{1,
                             {"YiCeng/电梯/Frame", "YiCeng/电梯/sign", "YiCeng/MaskStand",
                              "YiCeng/HugeWorld_Door/Frame", "YiCeng/YaoArea"}},
                            {2,
                             {"ErCeng/电梯/Frame", "ErCeng/电梯/sign", "ErCeng/MagicShop_Door/Frame",
                              "ErCeng/MagicStation_Door/Frame", "ErCeng/YaoArea"}},
                            {3,
                             {"SanCeng/电梯/Frame", "SanCeng/电梯/sign", "SanCeng/DarkMagic_Door/Frame",
                              "SanCeng/Home_Door/Frame", "SanCeng/YaoArea"}}};
    for (const auto& [number, inSight] : floors) {
        Enter("School", number);
        const Ref<Object> robot = Find(std::string(kFloors[number]) + "/JiQiRen");
        constexpr int kRests = 12;
        int rests = 0;
        // Starting as false makes a robot that stands still at the first sample count as resting,
        // so its first stop is checked too.
        bool resting = false;
        Vec2 last = robot->XY();
        for (float played = 0; played < 300 && rests < kRests; played += 0.5f) {
            Wait(0.5f);
            // Exact equality is intended: two samples half a second apart agree only when the
            // robot did not move between them.
            const bool still = robot->XY() == last;
            last = robot->XY();
            // Only the change from moving to still counts as a new rest. Samples of moving, still,
            // still, moving, still give two rests, and the sights are checked once for each.
            if (!still || resting) {
                resting = still;
                continue;
            }
            resting = true;
            ++rests;
            for (const std::string& sight : inSight)
                EXPECT_FALSE(Covers(robot, Find<Renderer>(sight)))
                    << sight << " is hidden by the robot resting at x " << robot->XY().x;
        }
        // Fails if 300 s of play bring fewer than 12 rests. Otherwise a robot that never stopped
        // would pass with none of the sights checked.
        EXPECT_EQ(rests, kRests) << number << "F";
    }
}

TEST_F(Robots, EveryRobotStartsWhereItHidesNothingThatItKeepsClearOf) {
    // From the map into the building: every floor's robot stands where it starts in the first frame of the building,
    // and glides off only slowly.
    Enter("SelectRoom");
    Record().OpenGameTimes = 1;  // No sign-in calendar over the map.
    Record().FirstEnterSchool = false;
    Tap("Floors/erlou");
    std::vector<Ref<JiQiRenMove>> robots;
    // Ends as soon as the robots exist and the first one is shown, so their positions are read
    // before they have glided any distance.
    WaitUntil([&] {
        robots = Scene::FindAll<JiQiRenMove>();
        return !robots.empty() && robots.front()->object->IsShown();
    });
    ASSERT_EQ(robots.size(), std::size(kFloors));
    for (const Ref<JiQiRenMove>& robot : robots) {
        // An empty list would let the loop below pass without comparing anything.
        ASSERT_FALSE(robot->keepClear.empty());
        for (const Ref<Renderer>& sight : robot->keepClear)
            EXPECT_FALSE(Covers(robot->object, sight)) << robot->object->Parent()->name << ": " << sight->object->name
                                                       << " is hidden by the robot at x " << robot->object->XY().x;
    }
}

TEST_F(Robots, TheFirstArrowTapEverOpensTheEditorAndTheNextOnesCycleTheFunctions) {
    const Ref<JiQiRen> robot = LobbyRobot(false);
    // A plain tap instead of `Arrow`, because this one brings up the editor and no hatch has to
    // open. The robot is still moving afterwards, so the tap did not also select a function.
    Tap("YiCeng/JiQiRen/RightArrow");
    Wait(0.5f);
    EXPECT_TRUE(IsShown("uiJiQiRenPanel"));
    EXPECT_EQ(Host().store.GetInt(JiQiRen::kFirstUseKey), 999);
    EXPECT_EQ(robot->jqrState, JqrState::moving);
    Tap("Back_Btn");
    Wait(0.5f);
    EXPECT_FALSE(IsShown("uiJiQiRenPanel"));

    // Left from nothing is the clothes hatch, and the cycle wraps both ways.
    const JqrState left[] = {JqrState::songyifu, JqrState::songliwu, JqrState::saodi, JqrState::chuchan,
                             JqrState::songyifu};
    for (const JqrState expected : left) {
        // Empties the trace so that the clicks checked below belong to this step and not to an
        // earlier one.
        TakeTrace();
        Arrow("LeftArrow");
        EXPECT_EQ(robot->jqrState, expected);
        const bool clicked = Heard(Sound::clickJqr1) || Heard(Sound::clickJqr2);
        EXPECT_EQ(clicked, expected != JqrState::saodi) << "only sweeping opens without a click";
    }
    // To the right the order is `chuchan`, `saodi`, `songliwu`, `songyifu` and round again. The
    // loop ended on `songyifu`, so one tap to the right wraps to `chuchan`.
    Arrow("RightArrow");
    EXPECT_EQ(robot->jqrState, JqrState::chuchan);
    EXPECT_TRUE(IsShown("YiCeng/JiQiRen/ChuChanYi"));
}

TEST_F(Robots, TheHatchesHandOutTheirGiftsAndClothesInTurnAndThenPills) {
    LobbyRobot();
    // Going to sweeping and back closes the gift hatch and opens it once more, and each opening
    // adds one item to those not yet taken.
    const auto openGifts = [&] {
        Arrow("LeftArrow");   // sweeping
        Arrow("RightArrow");  // and the gift hatch again
    };
    // From no function, three taps to the right pass the defibrillator and sweeping and arrive at
    // the gift hatch, which is thereby opened for the first time.
    Arrow("RightArrow");
    Arrow("RightArrow");
    Arrow("RightArrow");
    EXPECT_EQ(Shown("YiCeng/JiQiRen/LiWu"), std::vector<std::string>{"Gift1"});
    openGifts();
    openGifts();
    EXPECT_EQ(Shown("YiCeng/JiQiRen/LiWu"), (std::vector<std::string>{"Gift1", "Gift2", "Gift3"}));
    // The fourth opening. Three openings have brought out `Gift1` to `Gift3`, so a pill comes next
    // and lies behind them as the child at index 3.
    openGifts();
    EXPECT_EQ(Shown("YiCeng/JiQiRen/LiWu").size(), 4u) << "an emptied hatch hands out a pill";
    EXPECT_TRUE(Find("YiCeng/JiQiRen/LiWu")->Child(3)->name.starts_with("Pill"));

    Arrow("RightArrow");
    EXPECT_EQ(Shown("YiCeng/JiQiRen/YiFu"), (std::vector<std::string>{"Pyjamas", "Hero", "crown", "party_hat"}));
    // Right wraps to the defibrillator and left returns, which makes this the second opening of
    // the clothes hatch: one item joins the four already there.
    Arrow("RightArrow");
    Arrow("LeftArrow");
    EXPECT_EQ(Shown("YiCeng/JiQiRen/YiFu").size(), 5u);
}

TEST_F(Robots, SweepingSwapsTheLegsUntilAHatchOpensAndGoesOnWhileTheRobotWanders) {
    const Ref<JiQiRen> robot = LobbyRobot();
    Arrow("RightArrow");
    Arrow("RightArrow");
    EXPECT_TRUE(IsShown("YiCeng/JiQiRen/Leg/saodi"));
    EXPECT_FALSE(robot->Leg->IsEnabled());
    // Setting off closes an open defibrillator, but sweeping has to survive it: the state changes
    // to moving while the sweeping legs stay on.
    Tap("YiCeng/JiQiRen/MoveBtn");
    Wait(3);
    EXPECT_EQ(robot->jqrState, JqrState::moving);
    EXPECT_TRUE(IsShown("YiCeng/JiQiRen/Leg/saodi"));
    Arrow("RightArrow");
    EXPECT_FALSE(IsShown("YiCeng/JiQiRen/Leg/saodi"));
    EXPECT_TRUE(robot->Leg->IsEnabled());
}

TEST_F(Robots, ConfirmSavesExactlyTheChosenPartAndDressesTheRobotInTheRoom) {
    const Ref<JiQiRen> robot = LobbyRobot();
    // A copy, since confirming changes the record. Index 1 is the lobby's floor.
    const std::vector<std::string> before = Record().JiQiRenPartData.at(1);
    OpenEditor();
    const std::string leg = ChoosePart("Leg", 0);
    EXPECT_TRUE(Heard(Sound::jqrHuanZhuang));
    Wait(kInstallSeconds);
    EXPECT_EQ(Find<UiImage>("panel/Preview/Leg")->sprite.Id(), leg);
    Tap("Confirm_Btn");
    Wait(0.5f);
    std::vector<std::string> after = before;
    // Only the leg, at index 3, is replaced in the expected list. Comparing whole lists then also
    // proves that head, body and arm were left alone.
    after[3] = leg;
    EXPECT_EQ(Record().JiQiRenPartData.at(1), after);
    EXPECT_EQ(robot->Leg->sprite.Id(), leg);
    EXPECT_TRUE(Reported("给机器人换零件的次数"));
    EXPECT_TRUE(Reported("机器人设计退出"));

    OpenEditor();
    const std::string arm = ChoosePart("Arm", 0);
    Wait(kInstallSeconds);
    // Arm pictures are not named alike: the chosen arm's ends in `_left`, while the recorded
    // one's, checked after resuming, ends in `left` without the underscore.
    EXPECT_EQ(Find<UiImage>("panel/Preview/LeftArm")->sprite.Id(), arm + "_left");
    Tap("Resume_Btn");
    EXPECT_EQ(Find<UiImage>("panel/Preview/LeftArm")->sprite.Id(), after[2] + "left");
    Tap("Confirm_Btn");
    Wait(0.5f);
    EXPECT_EQ(Record().JiQiRenPartData.at(1), after) << "resuming dropped the choice";
}

TEST_F(Robots, LeavingDuringTheArmsDescentInstallsNothingEvenAfterALaterConfirm) {
    LobbyRobot();
    const std::vector<std::string> before = Record().JiQiRenPartData.at(1);
    OpenEditor();
    ChoosePart("Body", 0);
    // Half a second into the 4.2 s of an installation, so the arm has not yet reached the robot
    // when the editor is left.
    Wait(0.5f);
    Tap("Back_Btn");
    // Waits out a whole installation with the editor closed. One that had carried on would be
    // finished by now, and the confirm below would save its part.
    Wait(kInstallSeconds);
    OpenEditor();
    EXPECT_FALSE(Find<JqrEditPanel>("uiJiQiRenPanel")->IsArmWorking());
    Tap("Confirm_Btn");
    Wait(0.5f);
    EXPECT_EQ(Record().JiQiRenPartData.at(1), before);
    EXPECT_FALSE(Reported("给机器人换零件的次数"));
}

TEST_F(Robots, EveryButtonOfTheEditorAnswersWithASound) {
    LobbyRobot();
    OpenEditor();
    // Reports whether a tap led to a sound within 0.2 s. The trace is emptied before the tap, so
    // sounds of the previous button do not count.
    const auto answers = [this](const std::string& button) {
        TakeTrace();
        Tap(button);
        Wait(0.2f);
        return !TakeTrace().sounds.empty();
    };
    // The head tab comes last so that its list is the open one when a hidden head is tapped below.
    for (const char* tab : {"Body", "Arm", "Leg", "Head"}) EXPECT_TRUE(answers(std::string(tab) + "_Btn")) << tab;
    const std::vector<std::string> heads = ListOrder("HeadPanel");
    const auto hidden = std::ranges::find_if(
        heads, [](const std::string& part) { return Record().JiQiRenPartState.at(part) == PartState::search; });
    // Without a hidden head there would be no button to tap. The distance from the start of the
    // list is the button's number, so a hidden part at index 3 means `Part3`.
    ASSERT_NE(hidden, heads.end());
    EXPECT_TRUE(answers("HeadPanel/Content/Part" + std::to_string(hidden - heads.begin()))) << "a part still hidden";
    EXPECT_TRUE(answers("Resume_Btn"));
    EXPECT_TRUE(answers("Confirm_Btn"));
    // Confirming closed the editor, so it has to be opened again before its back button can be
    // tried.
    OpenEditor();
    EXPECT_TRUE(answers("Back_Btn"));
}

TEST_F(Robots, TwoFingersOnTheRobotsButtonsAtOnceOpenOneEditorThatOneBackCloses) {
    // The first arrow tap ever opens the editor too.
    for (const char* other : {"YiCeng/JiQiRen/RightArrow", "YiCeng/EnterJqrEditBtn"}) {
        SCOPED_TRACE(other);
        LobbyRobot(false);
        // Both buttons must be on screen together, as nothing scrolls between the two touches.
        ASSERT_TRUE(IsInView(other));
        TakeTrace();
        // Both fingers are down before either is lifted, so the two taps overlap. The editor may
        // be reported as entered only once, and a single tap on back must leave none open.
        Down("YiCeng/JiQiRen/EditBtn", 0);
        Down(other, 1);
        Up(0);
        Up(1);
        Wait(0.5f);
        EXPECT_EQ(std::ranges::count(Events(), "机器人设计进入"), 1);
        Tap("Back_Btn");
        Wait(0.5f);
        EXPECT_FALSE(IsShown("uiJiQiRenPanel"));
        Restart();
    }
}

/// The narrowest gap between two cards side by side (`across`) or one above the other.
float NarrowestGap(const std::vector<Rect>& cards, bool across) {
    const auto along = [across](Vec2 point) { return across ? point.x : point.y; };
    const auto beside = [across](Vec2 point) { return across ? point.y : point.x; };
    // Stays infinite when no two cards lie next to each other along the chosen axis. A list in a
    // single row would thus fail the even-grid check instead of slipping through.
    float narrowest = std::numeric_limits<float>::infinity();
    for (const Rect& a : cards) {
        for (const Rect& b : cards) {
            // Two cards count as neighbours in a row or column only if they overlap on the other
            // axis, which keeps diagonal pairs out.
            const bool level = beside(a.min) < beside(b.max) && beside(b.min) < beside(a.max);
            // Looks only at pairs where `b` lies beyond `a`; the reverse pair is met when the
            // loops swap them, and a card never pairs with itself. Cards from 0 to 10 and from 13
            // to 23 at the same height give a gap of 3 across.
            if (level && along(b.min) >= along(a.max)) narrowest = std::min(narrowest, along(b.min) - along(a.max));
        }
    }
    return narrowest;
}

// Six parts or eight, a list fills its panel: no third of it lies empty, no card is cut by its edge, and no part on a
// card reaches the card's outline (a pair of arms is the widest). Its cards stand as far apart down the list as across
// it. The six are larger cards, and the chosen one's outline grows with them.
TEST_F(Robots, EachListFillsItsPanelWithWholeCards) {
    // A 4:3 screen and a much wider one, because a grid that fills the panel on one could be cut
    // off or leave space on the other.
    for (const int width : {1024, 2400}) {
        Launch({.screen = {width, width == 1024 ? 768 : 1080}});
        LobbyRobot();
        OpenEditor();
        for (const char* tab : {"Head", "Body", "Arm", "Leg"}) {
            SCOPED_TRACE(fmt::format("{} at {}", tab, width));
            Tap(std::string(tab) + "_Btn");
            const std::string panel = std::string(tab) + "Panel";
            const Rect area = Aim::VisibleArea(Find(panel)).value();
            // Begins without a value so that the union starts from the first card. A default
            // rectangle would drag its own corners into the measured area.
            std::optional<Rect> cards;
            std::vector<Rect> each;
            for (const Ref<Object>& card : Find(panel + "/Content")->Children()) {
                if (card->name == "OutLight") continue;
                const Rect shown = Aim::VisibleArea(card).value();
                EXPECT_TRUE(area.Contains(shown.min) && area.Contains(shown.max)) << card->name << " is cut";
                // The part's picture keeps off the card's outline; only a badge sits over a corner.
                const Rect inside = shown.Grown(-0.04f * shown.Width());
                for (const Ref<Renderer>& picture : card->GetAllInChildren<Renderer>()) {
                    // Skips the card's own background, which naturally reaches the outline, and
                    // the badges such as `PartNew`, which may sit over a corner.
                    if (picture->object == card || picture->object->name.starts_with("Part")) continue;
                    const Rect drawn = Aim::VisibleArea(picture->object).value();
                    EXPECT_TRUE(inside.Contains(drawn.min) && inside.Contains(drawn.max))
                        << picture->object->Path() << " reaches the outline of " << card->name;
                }
                cards = cards ? cards->Including(shown) : shown;
                each.push_back(shown);
            }
            EXPECT_GE(cards->Size().x, 0.75f * area.Size().x);
            EXPECT_GE(cards->Size().y, 0.75f * area.Size().y);
            EXPECT_NEAR(NarrowestGap(each, false), NarrowestGap(each, true), 3) << "an even grid";
        }
        Tap("Head_Btn");
        Tap("HeadPanel/Content/Part0");
        const Rect card = Aim::VisibleArea(Find("HeadPanel/Content/Part0")).value();
        const Rect outline = Aim::VisibleArea(Find("HeadPanel/Content/OutLight")).value();
        EXPECT_TRUE(outline.Contains(card.min) && outline.Contains(card.max)) << "the outline rings the larger card";
    }
}

TEST_F(Robots, TheListsInterleaveTheStatesNewestFirstAndBadgeNewAndHiddenParts) {
    // In table order: have, get, have, search, get, ads.
    const PartState states[] = {PartState::have,   PartState::get, PartState::have,
                                PartState::search, PartState::get, PartState::ads};
    const std::string heads[] = {"head_1", "head_2", "head_6", "head_7", "head_8", "head_9"};
    // Written before the editor is opened, so its lists are built from these states.
    for (int i = 0; i < 6; ++i) Record().JiQiRenPartState[heads[i]] = states[i];
    LobbyRobot();
    OpenEditor();
    // The states take turns in the order have, get, ads, search, each giving its latest part in
    // the table first. The first round yields `head_6`, `head_8`, `head_9` and `head_7`; the
    // second finds only `head_1` and `head_2` left.
    EXPECT_EQ(ListOrder("HeadPanel"),
              (std::vector<std::string>{"head_6", "head_8", "head_9", "head_7", "head_1", "head_2"}));
    EXPECT_TRUE(IsShown("HeadPanel/Content/Part1/PartNew"));
    EXPECT_TRUE(IsShown("HeadPanel/Content/Part3/PartSearch"));
    EXPECT_EQ(Find<UiImage>("HeadPanel/Content/Part3/head_7")->look.shade, Shade::Grey);

    // A hidden part only takes the outline; a new one loses its badge for good, even when the child backs out.
    Tap("HeadPanel/Content/Part3");
    EXPECT_FALSE(Find<JqrEditPanel>("uiJiQiRenPanel")->IsArmWorking());
    Tap("HeadPanel/Content/Part1");
    EXPECT_FALSE(IsShown("HeadPanel/Content/Part1/PartNew"));
    Tap("Back_Btn");
    Restart();
    // `Part1` is `head_8`. Its tap alone turned get into have, without a confirm, and the change
    // outlives the restart.
    EXPECT_EQ(Record().JiQiRenPartState.at("head_8"), PartState::have);
}

TEST_F(Robots, EachFloorHidesAPartThatOneTouchCollectsForTheEditorForGood) {
    const std::pair<int, std::string> hidden[] = {
        {0, "leg_9"}, {1, "head_2"}, {2, "body_1"}, {3, "body_2"}, {4, "arm9"}};
    for (const auto& [floor, part] : hidden) {
        Enter("School", floor);
        Reveal("Hidden_" + part);
        EXPECT_EQ(Record().JiQiRenPartState.at(part), PartState::search);
        Tap("Hidden_" + part);
        EXPECT_TRUE(Heard(Sound::collectLtool));
        EXPECT_EQ(Record().JiQiRenPartState.at(part), PartState::get) << "written at once, before the flight";
    }
    // The last one, on the roof, flies to the roof's editor button; a second touch starts nothing.
    const Ref<Object> pickup = Find("Hidden_arm9");
    TakeTrace();
    // Touches the part at its present position, since it is already on its way to the button. The
    // trace was emptied just before, so the sound of the first touch cannot be mistaken for a
    // second one.
    Tap(pickup->XY());
    EXPECT_FALSE(Heard(Sound::collectLtool));
    const Vec2 button = Find("SiCeng/EnterJqrEditBtn")->XY();
    // Keeps the smallest distance seen during the flight, as the part is switched off when the
    // flight ends.
    float nearest = Distance(pickup->XY(), button);
    WaitUntil([&] {
        nearest = std::min(nearest, Distance(pickup->XY(), button));
        return !pickup->IsActive();
    });
    EXPECT_LT(nearest, 0.5f);

    Restart();
    Enter("School", 4);
    EXPECT_FALSE(IsShown("Hidden_arm9"));
    Tap("SiCeng/EnterJqrEditBtn");
    Wait(0.5f);
    Tap("Arm_Btn");
    // `arm9` is the part's object inside its button, so the picture to check is its child, and the
    // new badge is looked for on its parent, the button.
    const Ref<Object> arm = Find("ArmPanel/Content")->Find("arm9");
    EXPECT_EQ(arm->Child(0)->Get<UiImage>()->look.shade, Shade::Plain);
    EXPECT_TRUE(arm->Parent()->Child("PartNew"));
}

}  // namespace

namespace {

class Paddles : public PlayTest {
protected:
    // Finds a paddle of the box that stands in a room. The robot's own paddles lie under a
    // different path and are looked up directly.
    Ref<ChuChanYi> Paddle(std::string_view side) const {
        return Find<ChuChanYi>("Defibrillator/Paddles/" + std::string(side));
    }

    // Aims at the patient's `Body` child and not at its root, then gives the paddle 0.2 s to
    // settle before anything is checked.
    void OnPatient(std::string_view side, std::string_view patient) {
        Drag("Defibrillator/Paddles/" + std::string(side), Find(patient)->Child("Body")->XY());
        Wait(0.2f);
    }
};

TEST_F(Paddles, PaddlesOnAPatientShakeItUntilItIsPickedUpAndBothGoHome) {
    Enter("HugeWorld");
    Reveal("Defibrillator");
    Bring("Mao", Find("Defibrillator")->XY() + Vec2(-2.5f, 0.5f));
    Wait(2);
    // Homes and drawing order are noted before the first drag, while nothing has moved, because
    // the end of the test compares against them exactly.
    const Vec3 leftHome = Paddle("Left")->object->LocalPosition(), rightHome = Paddle("Right")->object->LocalPosition();
    const int boxOrder = Find("Defibrillator")->Get<SortingGroup>()->order;
    OnPatient("Left", "Mao");
    OnPatient("Right", "Mao");
    EXPECT_TRUE(Heard(Sound::chuchanyi));
    const Vec2 body = Find("Mao")->Child("Body")->XY();
    // Allows the left paddle to be anywhere from 0.45 left of the body's middle to 0.05 right of
    // it.
    EXPECT_NEAR(Paddle("Left")->object->XY().x - body.x, -0.2f, 0.25f);
    EXPECT_LT(Paddle("Left")->object->XY().x, Paddle("Right")->object->XY().x);
    EXPECT_TRUE(Paddle("Left")->IsOnPatient() && Paddle("Right")->IsOnPatient());
    EXPECT_TRUE(IsShown("Defibrillator/Show1") && IsShown("Defibrillator/Show2"));
    EXPECT_GT(Find("Defibrillator")->Get<SortingGroup>()->order, boxOrder) << "the box is drawn above the patient";

    Carry("Mao", Find("Mao")->XY() + Vec2(-3, 0));
    EXPECT_FALSE(Paddle("Left")->IsOnPatient() || Paddle("Right")->IsOnPatient());
    EXPECT_EQ(Paddle("Left")->object->LocalPosition(), leftHome);
    EXPECT_EQ(Paddle("Right")->object->LocalPosition(), rightHome);
    EXPECT_EQ(Find("Defibrillator")->Get<SortingGroup>()->order, boxOrder) << "put back as it was, once";
}

TEST_F(Paddles, APaddleDroppedOnTheFloorOrAtARoomChangeGoesHomeAndTheBoxCallsItsPaddlesBack) {
    Enter("HugeWorld");
    Reveal("Defibrillator");
    const Vec3 home = Paddle("Left")->object->LocalPosition();
    Drag("Defibrillator/Paddles/Left", Find("Defibrillator")->XY() + Vec2(2, 2.5f));
    EXPECT_EQ(Paddle("Left")->object->LocalPosition(), home);
    Drag("Defibrillator/Paddles/Left", Find("Defibrillator")->XY() + Vec2(7, 0));
    EXPECT_LE(Paddle("Left")->object->LocalPosition().x, 6.01f) << "never outside its rectangle";

    Bring("Tuzi", Find("Defibrillator")->XY() + Vec2(2.5f, 0.5f));
    Wait(2);
    OnPatient("Left", "Tuzi");
    ASSERT_TRUE(Paddle("Left")->IsOnPatient());
    Tap("Defibrillator");
    EXPECT_FALSE(Paddle("Left")->IsOnPatient());

    OnPatient("Right", "Tuzi");
    // Held across the room change, since the path cannot be relied on to find this paddle once
    // another room is open.
    const Ref<ChuChanYi> right = Paddle("Right");
    Enter("School");
    EXPECT_FALSE(right->IsOnPatient()) << "no shake outlives its room";
}

TEST_F(Paddles, TheRobotsPaddlesGoHomeWhenItsDefibrillatorIsPutAway) {
    Host().store.SetInt(JiQiRen::kFirstUseKey, 999);
    Enter("School", 1);
    Reveal("YiCeng/JiQiRen");
    // Stops the robot first, so the patient brought beside it stays within reach of the paddles.
    Tap("YiCeng/JiQiRen/MoveBtn");
    Tap("YiCeng/JiQiRen/RightArrow");
    Wait(1.5f);
    Bring("Mao", Find("YiCeng/JiQiRen")->XY() + Vec2(2.2f, 0));
    Wait(2);
    const Ref<ChuChanYi> left = Find<ChuChanYi>("YiCeng/JiQiRen/ChuChanYi/Paddles/Left");
    Drag(left, Find("Mao")->Child("Body")->XY());
    ASSERT_TRUE(left->IsOnPatient());
    // One more step to the right goes on to sweeping, which puts the defibrillator away while the
    // paddle is still on the patient.
    Tap("YiCeng/JiQiRen/RightArrow");
    EXPECT_FALSE(left->IsOnPatient());
    EXPECT_FALSE(IsShown("YiCeng/JiQiRen/ChuChanYi"));
}

TEST_F(Robots, ASweepingRobotWipesEachPuddleUnderItAwayOnce) {
    LobbyRobot();
    // A standing robot keeps the sweeping legs in one place, so `feet` stays valid for the whole
    // test.
    Tap("YiCeng/JiQiRen/MoveBtn");
    Arrow("RightArrow");
    Arrow("RightArrow");
    const Vec2 feet = Find("YiCeng/JiQiRen/Leg/saodi")->XY();
    const Ref<Object> first = Spawn("Yue", feet), second = Spawn("Yue", feet);
    Wait(0.05f);
    // Puts both puddles back exactly under the legs, wherever they got to in their first moments.
    first->SetXY(feet);
    second->SetXY(feet);
    Wait(0.25f);
    // Counts the puddles that have begun to shrink, as either may be taken first. Measured from
    // the spawning, one shrinks at 0.3 s, both by 0.5 s, one is gone at 0.65 s and both at 0.95 s.
    const int shrinking = int(first->LocalScale().x < 1) + int(second->LocalScale().x < 1);
    EXPECT_EQ(shrinking, 1) << "one puddle a check";
    Wait(0.2f);
    // Both must still exist before their scales are read; a reference turns false once its object
    // is gone.
    ASSERT_TRUE(first && second);
    EXPECT_LT(std::max(first->LocalScale().x, second->LocalScale().x), 1) << "the next check takes the other puddle";
    Wait(0.15f);
    EXPECT_NE(bool(first), bool(second)) << "the first is gone half a second after it began to shrink";
    Wait(0.3f);
    EXPECT_FALSE(first || second);
}

}  // namespace
