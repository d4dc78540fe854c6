/*
 * Plays the six treatment games to the end as a child would, and interrupts them at awkward
 * moments to see what stays behind. kGames describes each game as a list of actions; Do carries
 * out one of them, and Win all of them before it waits for the success picture. A game opens from
 * its balloon on the map, from a patient put on its seat, or directly through
 * MiniGameCtrl::ShowGame, and GoBack leaves it. Look gathers what lay off the screen during play
 * in cut, which a test has to check and empty itself.
 */
#include <gmock/gmock.h>

#include <set>

#include "characters/character.h"
#include "core/app/loading.h"
#include "core/camera/move_cam.h"
#include "core/cast_names.h"
#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/minigames.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui.h"
#include "hospital/care/need_bubble.h"
#include "hospital/care/special_need.h"
#include "interaction/tap_target.h"
#include "minigames/host.h"
#include "minigames/patient_look.h"
#include "play/play_test.h"
#include "playtest/aim.h"

namespace {

using testing::IsEmpty;

/// One thing that the child does: holds a tool over each target in turn, or taps it when there is none.
struct Action {
    std::string tool;
    std::vector<std::string> targets = {};
    // Counted for each target: the brush stays on its one target for 5 s, while the four stones
    // take 0.4 s each, 1.6 s together.
    float secondsOnEach = 0.4f;
};

struct Game {
    // The name is that of the game's root object, so it also begins the paths of the game's parts.
    // The balloon is on the map, the seat in the room.
    std::string name, balloon, room, seat;
    /// The face or picture of the patient that the child looks after; in the dentist's chair, the headrest round it.
    std::string patient;
    // In the order that the game asks for them, since a tool may come in only after the steps
    // before it are done.
    std::vector<Action> actions;
};

// The order of the rows matters: tests index them with MiniGameCtrl's constants, and with a need
// less CharaNeed::kDentistry. kGames[MiniGameCtrl::kLeg] has to be Jz_Game, so a row that is moved
// or put in between breaks these lookups.
const std::vector<Game> kGames = {
    {"Yc_Game",
     "Balloon1",
     "MagicStation",
     "DentistChair",
     "Yc_Game/Headrest",
     {{"YaShua", {"yellow"}, 5},
      {"YaGou", {"green2"}, 3},
      {"ShaLun", {"stone3", "stone1", "stone4", "stone2"}},
      {"TuoPan/caomeiEffect", {"green"}, 4}}},
    {"Jz_Game",
     "Balloon2",
     "HugeWorld",
     "Stretcher",
     "Jz_Game/Portrait",
     {{"bingkuai", {"zhong"}, 3}, {"penwu", {"zhong"}, 2}, {"yaogao"}, {"beng", {"bengdai"}}}},
    {"Wk_Game",
     "Balloon3",
     "MagicShop",
     "SurgeryChair",
     "Wk_Game/Portrait",
     {{"niezi", {"shuzhi", "shuye1", "shuye2", "shuye3"}},
      {"mianqian", {"wuzi", "wuzi2", "wuzi3", "wuzi4"}},
      {"jiguang", {"ganpi3", "ganpi", "ganpi2"}}}},
    {"Wg_Game",
     "Balloon4",
     "WuGuan",
     "EarCouch",
     "Wg_Game/EarView/Rim",
     {{"mianqian", {"ErGou1", "ErGou2", "ErGou3", "ErGou4"}},
      {"yaoshui", {"Zhong"}, 4},
      {"Chong1"},
      {"Chong2"},
      {"Chong3"},
      {"Chong4"},
      {"Chong5"},
      {"yaogao", {"Zhong"}, 5}}},
    {"Gz_Game",
     "Balloon5",
     "DarkMagic",
     "FractureChair",
     "Gz_Game/Portrait",
     {{"niezi", {"Take", "guzhe_02", "Take", "guzhe_02", "Take", "guzhe_02", "Take", "guzhe_02"}},
      {"niezi", {"Take", "Put", "Take", "Put"}},
      {"bengdai", {"BDPut"}},
      {"HeartPlace"},
      {"StarPlace"}}},
    {"Zg_Game",
     "Balloon6",
     "MiniWorld",
     "FeedingDesk",
     "Zg_Game/Babies",
     {{"baobao"},
      {"gaizi"},
      {"Kettle", {"naiping"}},
      {"Shaozi", {"naiping"}},
      {"Shaozi", {"naiping"}},
      {"Shaozi", {"naiping"}},
      {"gaizi", {"naiping"}},
      {"naiping"},
      {"weinai", {"baobao"}}}},
};

const std::string kBack = "Layer/Interface/Back";

class TreatmentGames : public PlayTest {
protected:
    // Needs the map to be the current room. Returns as soon as the game shows, when its first tool
    // may still be on its way.
    void OpenFromMap(const Game& game) {
        Reveal(game.balloon);
        Tap(game.balloon);
        WaitFor(game.name);
    }

    // Seating the patient is what opens the game; nothing else is tapped. The feeding desk takes a
    // baby instead, so the patient argument has no effect there.
    void OpenFromSeat(const Game& game, const std::string& patient = "Mao") {
        Enter(game.room);
        Reveal(game.seat);
        if (game.seat == "FeedingDesk") {
            Carry("bao1", game.seat);
        } else {
            Bring(patient, game.seat);
        }
        WaitFor(game.name, 2);
    }

    // Ready means shown, in view, with its collider on and willing to be touched. Something
    // without a TouchItem is taken to have a MyCollButton, so ask only about things that have a
    // collider and one of these two.
    bool IsReady(const std::string& name) {
        if (!IsShown(name) || !IsInView(name) || !Find(name)->Get<Collider>()->IsEnabled()) return false;
        const Ref<TouchItem> tool = Find(name)->Get<TouchItem>();
        return tool ? tool->canTouch : Find(name)->Get<MyCollButton>()->canClick;
    }

    /// Waits until the thing has arrived and can be touched.
    Ref<Object> Await(const std::string& name) {
        WaitUntil([&] { return IsReady(name); });
        // A thing can count as ready as soon as it enters the view, so another second lets it come
        // to rest before anyone aims at it.
        Wait(1);
        return Find(name);
    }

    /// A target in view that is still to be treated. The ear's sore spots differ in how their names begin.
    Ref<Collider> Untreated(const std::string& target) {
        // Searches the open game only. A treated target drops out because its collider is off or
        // it has left the view, so asking again for the same name gives the next one that is left.
        // The result is empty when there is none, which callers test for.
        for (const Ref<Collider>& each : Find("MiniGames/Canvas")->GetAllInChildren<Collider>()) {
            const bool isMeant = each->Name() == target || (target == "Zhong" && each->Name().ends_with(target));
            if (isMeant && each->IsEnabled() && IsInView(each)) return each;
        }
        return {};
    }

    /// The things that the child was to touch, or look after, while some of them lay off the screen.
    std::set<std::string> cut;

    // Two opposite corners settle whether an upright rectangle lies inside the view. Pictures
    // without width or height draw nothing and are passed over. A path enters the set once,
    // however often it is looked at.
    void Look(const Object& thing) {
        const Rect view = Camera::Main()->View();
        for (const Ref<Renderer>& picture : thing.GetAllInChildren<Renderer>()) {
            const Rect reach = picture->Bounds();
            const bool isOut = !view.Contains(reach.min) || !view.Contains(reach.max);
            if (reach.Width() > 0 && reach.Height() > 0 && isOut) cut.insert(picture->object->Path());
        }
    }

    /// A fidget first taps each tool, and then drops it in a corner.
    void Do(const Action& action, bool fidget = false) {
        const Ref<Object> tool = Await(action.tool);
        Look(*tool);
        if (action.targets.empty()) {
            Tap(tool);
            return;
        }
        if (fidget) {
            // Neither the stray tap nor the drop near the corner may use the tool up: it is picked
            // up again below and has to work as usual.
            Tap(tool);
            Wait(0.6f);
            Drag(tool, Camera::Main()->View().At({0.995f, 0.005f}), 0.1f);
            Wait(0.6f);
        }
        // The finger goes down once for the whole list, moves from target to target, and lifts
        // after the last one, so the tool is not let go in between.
        Down(tool);
        for (const std::string& target : action.targets) {
            // The tool may have met it already on the way to another.
            if (!Within(3, [&] { return bool(Untreated(target)); })) continue;
            // One on a tray that is still sliding in is looked at where it stops.
            const Ref<Object> meant = Untreated(target)->object;
            // Two equal positions 0.05 s apart mean that it has stopped. After 2 s the action goes
            // on in either case.
            Within(2, [&] {
                const Vec2 was = meant->XY();
                Wait(0.05f);
                return meant->XY() == was;
            });
            Look(*meant);
            Move(Untreated(target), 0.05f);
            Wait(action.secondsOnEach);
        }
        Up();
    }

    void Win(const Game& game, bool fidget = false) {
        // Starts from the first action, so the game must be freshly opened. The success picture
        // gets 8 s, because some games pause between the last action and the win.
        for (const Action& action : game.actions) Do(action, fidget);
        WaitFor("MiniGames/Success", 8);
    }

    /// Each target of a tool still to be treated.
    std::vector<std::string> LeftUntreated(const Game& game) {
        // Call it before GoBack: it searches the game's canvas, which is empty once the game has
        // closed.
        std::vector<std::string> left;
        for (const Action& action : game.actions) {
            for (const std::string& target : action.targets) {
                if (Untreated(target)) left.push_back(target);
            }
        }
        return left;
    }

    // Curing a patient on a seat brings one of these, so an empty list shows that a win gave no
    // reward.
    std::vector<Ref<JiQiBall>> Balls() const { return Find("MyGlobal")->GetAllInChildren<JiQiBall>(); }

    // A loop runs until something stops it, so one that still plays after Back shows that leaving
    // the game did not end it.
    static bool IsAnySoundLooping() {
        for (const Ref<AudioSourceItem>& item : AudioManager::Instance()->SourceItems) {
            const Ref<AudioSource> source = item->audioSource;
            if (source->loop && source->IsPlaying()) return true;
        }
        return false;
    }

    void GoBack(const Game& game) {
        Tap(kBack);
        WaitUntil([&] { return !IsShown(game.name); });
    }
};

class EachTreatmentGame : public TreatmentGames, public testing::WithParamInterface<Game> {};

// The instances of the parametrised tests get their names from this output, so a game's name may
// hold only letters, digits and underscores, as Yc_Game does.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Six, EachTreatmentGame, testing::ValuesIn(kGames), testing::PrintToStringParamName());

TEST_P(EachTreatmentGame, AFidgetWinsItFromTheMap) {
    Enter("SelectRoom");
    OpenFromMap(GetParam());
    EXPECT_FALSE(IsShown("SelectRoom"));
    Win(GetParam(), true);
    GoBack(GetParam());
    EXPECT_TRUE(IsShown("SelectRoom"));
    // The sound of a win. Other tests listen for the same one to show that no win took place.
    EXPECT_TRUE(Heard(Sound::guzhang));
}

TEST_P(EachTreatmentGame, ItsWinCuresThePatientOnItsSeat) {
    // Mao has to start out sick, or finding him normal at the end would prove nothing.
    Record().AllCharaState[CharaNameEnum::Mao] = CharaState::sick;
    OpenFromSeat(GetParam());
    EXPECT_FALSE(IsShown("BanShi"));
    EXPECT_FALSE(IsShown("BackBtn"));
    Win(GetParam());
    GoBack(GetParam());
    Wait(2);
    EXPECT_TRUE(IsInView(GetParam().seat));
    // The desk treats a baby, so there is no patient's state to look at, and its win brings no
    // ball.
    if (GetParam().seat == "FeedingDesk") {
        EXPECT_TRUE(Balls().empty());
        return;
    }
    EXPECT_EQ(Find<Character>("Mao")->State(), CharaState::normal);
    ASSERT_EQ(Count(Balls()), 1);
    EXPECT_TRUE(IsInView(Balls()[0]));
    EXPECT_LT(Balls()[0]->object->XY().y, Find(GetParam().seat)->XY().y);
}

TEST_P(EachTreatmentGame, BackWithAnyToolInHandLeavesNothingBehind) {
    const Game& game = GetParam();
    OpenFromSeat(game);
    // Kept for reopening the same game without its seat at the end of each round.
    const int index = MiniGameCtrl::Instance()->GameIndex;
    for (size_t done = 0; done < game.actions.size(); ++done) {
        SCOPED_TRACE(game.actions[done].tool);
        // Each round plays one action more than the last before it takes the next tool in hand.
        // The nine actions of Zg_Game make nine rounds, with 0 to 8 of them done first.
        for (size_t i = 0; i < done; ++i) Do(game.actions[i]);
        Down(Await(game.actions[done].tool));
        Wait(0.1f);
        // The game closes while the finger still holds the tool, and the finger lifts only
        // afterwards, when there is nothing left under it to drop.
        GoBack(game);
        Up();
        // Time for a delayed win to come after all, which the next check would hear.
        Wait(6);

        EXPECT_FALSE(Heard(Sound::guzhang));
        EXPECT_FALSE(IsAnySoundLooping());
        EXPECT_TRUE(IsShown(game.room) && IsShown("BanShi") && IsShown("BackBtn") && MoveCam::Instance()->canUse);
        // Leaves the game open again, as the next round, or the win after the last one, needs it.
        MiniGameCtrl::Instance()->ShowGame(index, "Special_WaiXingRen");
    }

    // The cure that the seat had chained went with the first Back.
    Win(game);
    GoBack(game);
    EXPECT_TRUE(Balls().empty());
}

TEST_P(EachTreatmentGame, BackWhileItIsStillSettingUpLeavesNothingBehind) {
    const Game& game = GetParam();
    Enter("SelectRoom");
    // Compared with its own earlier value, because the test does not presume whether this map can
    // be panned.
    const bool scrolls = MoveCam::Instance()->canUse;
    // While the picture slides in, the X-ray scans or the first tool is on its way.
    for (const float moment : {0.2f, 1.2f, 2.5f}) {
        SCOPED_TRACE(moment);
        OpenFromMap(game);
        Wait(moment);
        GoBack(game);
        Wait(6);
        // An open game is one child of the canvas, so zero means that it was removed and not
        // merely hidden.
        EXPECT_EQ(Find("MiniGames/Canvas")->ChildCount(), 0);
        EXPECT_FALSE(Heard(Sound::guzhang));
        EXPECT_FALSE(IsAnySoundLooping());
        EXPECT_TRUE(IsShown("SelectRoom"));
        EXPECT_EQ(MoveCam::Instance()->canUse, scrolls);
    }
    // A full win shows that the three broken-off openings did not spoil the game for the next one.
    OpenFromMap(game);
    Win(game);
}

TEST_P(EachTreatmentGame, A4To3AndA20To9ScreenShowThePatientAndAllThatIsTouched) {
    // The narrowest screen shows the least of a game, and the widest the most of its scene.
    for (const int width : {1440, 2400}) {
        SCOPED_TRACE(width);
        Launch({.screen = {width, 1080}});
        Enter("SelectRoom");
        OpenFromMap(GetParam());
        // The first tool's arrival marks the end of the setting up, so the patient is measured
        // where it stays.
        Await(GetParam().actions[0].tool);
        Look(*Find(GetParam().patient));
        // The ring of the porthole that the patient looks on through keeps clear of the way back.
        if (const std::vector<Ref<Object>> ring = ObjectsCalled(GetParam().name + "/Portrait/Ring"); !ring.empty()) {
            EXPECT_FALSE(Aim::VisibleArea(ring[0])->Overlaps(*Aim::VisibleArea(Find(kBack))));
        }
        Win(GetParam());
        // Win fills the set through Do and Look, so it is read after the win and emptied for the
        // next width.
        EXPECT_THAT(cut, IsEmpty());
        cut.clear();
    }
}

TEST_P(EachTreatmentGame, ItsScenesPicturesAreWholeOrOutOfSightAndClearOfTheWayBackFrom4To3To20To9) {
    for (const int width : {1440, 1620, 1920, 2160, 2400}) {
        SCOPED_TRACE(width);
        Launch({.screen = {width, 1080}});
        Enter("SelectRoom");
        OpenFromMap(GetParam());
        WaitFrames(2);
        const Rect view = Camera::Main()->View();
        const Rect back = Aim::VisibleArea(Find(kBack)).value();
        // This list is the test's own and hides the fixture's cut, which only Look fills.
        std::vector<std::string> cut, underTheBack;
        // The strips of the room's walls and floor run on past the screen's sides, as lamps do past its top.
        for (const Ref<SpriteRenderer>& picture :
             Find(GetParam().name + "/Scene")->GetAllInChildren<SpriteRenderer>()) {
            if (picture->tiled) continue;
            const Rect bounds = picture->Bounds();
            // Only the sides are compared. What is neither whole nor out straddles an edge: in a
            // view from -8 to 8, a picture from 7 to 9 is cut, and one from 8 to 10 is out.
            const bool whole = bounds.min.x >= view.min.x && bounds.max.x <= view.max.x;
            const bool out = bounds.max.x <= view.min.x || bounds.min.x >= view.max.x;
            if (!whole && !out) cut.push_back(picture->object->Path());
            // So do the strings of flags along the top, behind the way back.
            const std::string& name = picture->object->Name();
            const std::optional<Rect> area = Aim::VisibleArea(picture->object);
            if (!name.ends_with("Garland") && !name.ends_with("Bunting") && area && area->Overlaps(back)) {
                underTheBack.push_back(picture->object->Path());
            }
        }
        EXPECT_THAT(cut, IsEmpty());
        EXPECT_THAT(underTheBack, IsEmpty());
    }
}

TEST_F(TreatmentGames, TheTeethAndTheArmAreCleanAtTheWinWithNoStainStoneLeafOrScabLeft) {
    Enter("SelectRoom");
    for (const Game& game : {kGames[0], kGames[2]}) {
        OpenFromMap(game);
        Win(game);
        // Asked separately from the win, because Do passes over a target that it does not find.
        EXPECT_THAT(LeftUntreated(game), testing::IsEmpty()) << game.name;
        GoBack(game);
    }
}

TEST_F(TreatmentGames, AVisitorIsServedOnlyByTheGameItWishesFor) {
    Enter("SelectRoom");
    Record().SpecialCharaLock[CharaNameEnum::Special_XueRen] = true;
    // The unlocked visitor has to be in the saved record, since the restart below reads the game's
    // state from there.
    SaveRecord();
    for (const MiniGameCtrl::Game played : {MiniGameCtrl::kLeg, MiniGameCtrl::kArm}) {
        Restart();
        OpenFromSeat(kGames[played], "Special_XueRen");
        const Ref<SpecialNeed> wish = ObjectsCalled("Special_XueRen/SpecialNeed").at(0)->Get<SpecialNeed>();
        // Sets the wish by hand, so that the arm's game answers it and the leg's does not.
        wish->CurNeedId = CharaNeed::kSurgery;
        Win(kGames[played]);
        // One comparison covers both rounds: the wish must be gone after the arm's game and still
        // there after the leg's.
        EXPECT_EQ(wish->CurNeedId == CharaNeed::kNone, played == MiniGameCtrl::kArm);
    }
}

TEST_F(TreatmentGames, AServedVisitorWishesAgainTwoMinutesLater) {
    Enter("SelectRoom");
    Record().SpecialCharaLock[CharaNameEnum::Special_XueRen] = true;
    SaveRecord();
    Restart();
    Enter("SelectRoom");
    const Ref<SpecialNeed> wish = ObjectsCalled("Special_XueRen/SpecialNeed").at(0)->Get<SpecialNeed>();
    const auto wishes = [&] { return wish->Child("Show")->IsActive(); };
    // Nothing for 119 s and then a wish within 61 s more: the first one comes between about two
    // and three minutes after the start.
    ASSERT_FALSE(Within(119, wishes)) << "an arrived visitor settles in first";
    ASSERT_TRUE(Within(61, wishes));

    // The visitor chooses its wish itself, so the row is worked out from it: the first
    // department's need gives row 0, the next one row 1.
    const Game& served = kGames[wish->CurNeedId - CharaNeed::kDentistry];
    OpenFromSeat(served, "Special_XueRen");
    Win(served);
    EXPECT_TRUE(Within(10, [&] { return !wishes(); }));
    // The count starts when the old wish has gone: 110 s without one, and then the next within 10
    // s, at two minutes or just before.
    EXPECT_FALSE(Within(110, wishes));
    EXPECT_TRUE(Within(10, wishes));
}

TEST_F(TreatmentGames, ALateWinDoesNotReachTheNextGame) {
    const Game& leg = kGames[MiniGameCtrl::kLeg];
    Enter("SelectRoom");
    OpenFromMap(leg);
    // Does every step but does not wait for the success picture as Win does, so that Back comes
    // while the win is still due.
    for (const Action& action : leg.actions) Do(action);
    GoBack(leg);
    OpenFromMap(leg);
    Wait(3);
    EXPECT_FALSE(Heard(Sound::guzhang));

    Win(leg);
    GoBack(leg);
    OpenFromMap(kGames[MiniGameCtrl::kArm]);
    Wait(6);
    EXPECT_EQ(MiniGameCtrl::Instance()->GameIndex, MiniGameCtrl::kArm);
    EXPECT_FALSE(IsShown("MiniGames/Success"));
    for (const char* hand : {"LowRight", "HighRight", "HighLeft", "LowLeft"}) {
        // Asks for the star's own switch. IsShown would be false under the hidden picture anyway,
        // and would miss a star that was left on for the next win.
        EXPECT_FALSE(ObjectsCalled("Success/" + std::string(hand) + "/Star").at(0)->IsActive()) << hand;
    }
}

TEST_F(TreatmentGames, BackBeforeAFlourishEndsWinsNothing) {
    Enter("SelectRoom");
    // These three pause between the last action and the win. The ASSERT_FALSE below makes sure of
    // it, for after a win Back would have nothing to cancel.
    for (const MiniGameCtrl::Game delayed : {MiniGameCtrl::kTeeth, MiniGameCtrl::kFracture, MiniGameCtrl::kFeeding}) {
        const Game& game = kGames[delayed];
        SCOPED_TRACE(game.name);
        OpenFromMap(game);
        for (const Action& action : game.actions) Do(action);
        ASSERT_FALSE(IsShown("MiniGames/Success"));
        GoBack(game);
        OpenFromMap(game);
        Wait(6);
        EXPECT_FALSE(Heard(Sound::guzhang));
        EXPECT_FALSE(IsShown("MiniGames/Success"));
        GoBack(game);
    }
}

TEST_F(TreatmentGames, OnlyTheFirstRequestCountsAndARoomSwitchCancelsIt) {
    Enter("SelectRoom");
    Reveal("Balloon1");
    Tap("Balloon1");
    // Comes while the first request is still pending. The canvas must end up with one game, and it
    // must be the first one asked for.
    Tap("Balloon2");
    Wait(2);
    EXPECT_EQ(Find("MiniGames/Canvas")->ChildCount(), 1);
    GoBack(kGames[MiniGameCtrl::kTeeth]);

    Tap("Balloon2");
    Enter("MagicShop");
    EXPECT_FALSE(IsShown("Jz_Game"));
    // The cancelled request must not go on blocking later ones.
    EXPECT_TRUE(MiniGameCtrl::Instance()->CanOpen());
}

// A room tapped on the map just as a game asked for there opens: the game that opens in the frame between the tap and
// the loading closes with the map, and the room comes with its buttons and panels, none of them left hidden.
TEST_F(TreatmentGames, ARoomTappedAsAGameOpensComesWithItsButtons) {
    const Game& feeding = kGames[MiniGameCtrl::kFeeding];
    Enter("SelectRoom");
    Reveal(feeding.balloon);
    Tap(feeding.balloon);
    int opensAfter = 0;
    // Measures how many frames pass from the tap until the game shows, so that the rounds below
    // can aim at single frames around that moment.
    for (; !IsShown(feeding.name); ++opensAfter) WaitFrames(1);
    GoBack(feeding);
    // Runs from four frames early to the very frame of the opening. Were the count 20, the second
    // finger would lift after 16, 17, 18, 19 and 20 frames.
    for (int early = 4; early >= 0; --early) {
        SCOPED_TRACE(early);
        Enter("SelectRoom");
        Reveal(feeding.balloon);
        Tap(feeding.balloon);
        // The finger is held down until the chosen frame, because it is the lift that completes
        // the tap.
        Down("Emergency", 1);
        WaitFrames(opensAfter - early);
        Up(1);
        // Once the game is in, the finger on the map leads nowhere.
        if (!Loading::IsShowing()) {
            ASSERT_TRUE(IsShown(feeding.name));
            GoBack(feeding);
            continue;
        }
        WaitForRoom("HugeWorld");
        Wait(1);
        EXPECT_FALSE(IsShown(feeding.name));
        EXPECT_TRUE(IsShown("BackBtn"));
        EXPECT_TRUE(IsShown("GameUI"));
    }
}

TEST_F(TreatmentGames, AFingerLeftOnTheMapWhileAGameOpensLeadsNowhere) {
    Enter("SelectRoom");
    Reveal("Balloon6");
    Down("Emergency", 1);
    Tap("Balloon6");
    WaitFor("Zg_Game");
    // Pressed while the map was in front, lifted when the game is: the lift must not count as a
    // tap on the map below.
    Up(1);
    Wait(3);
    EXPECT_FALSE(Loading::IsShowing());
    EXPECT_EQ(Room(), "SelectRoom");
    EXPECT_TRUE(IsShown("Zg_Game"));
}

TEST_F(TreatmentGames, TheOintmentAnswersOnlyItsFirstTouch) {
    const Game& leg = kGames[MiniGameCtrl::kLeg];
    Enter("SelectRoom");
    OpenFromMap(leg);
    // The third of these steps is the one tap that yaogao needs; the tap further down is its
    // second.
    for (int i = 0; i < 3; ++i) Do(leg.actions[i]);
    Wait(1.5f);
    Tap(Find("yaogao")->ToWorld(Vec2(0, -1)));
    Do(leg.actions.back());
    Wait(8);
    // Had the second touch been answered, it could have brought the next tool in again after its
    // use.
    EXPECT_FALSE(IsShown("beng"));
}

TEST_F(TreatmentGames, TheLegSprayGoesOnMistingWhereItIsPutDown) {
    const Game& leg = kGames[MiniGameCtrl::kLeg];
    Enter("SelectRoom");
    OpenFromMap(leg);
    Do(leg.actions[0]);
    const Ref<Object> spray = Await("penwu");
    EXPECT_FALSE(IsShown("penwu/PenWu"));
    // Puts the spray down away from its target, where it keeps its mist but must not keep a sound
    // looping.
    Drag(spray, Camera::Main()->View().At({0.9f, 0.1f}), 0.1f);
    Wait(1);
    EXPECT_TRUE(IsShown("penwu/PenWu"));
    EXPECT_FALSE(IsAnySoundLooping());
    // The spray can still be picked up from where it lies, and treating the leg with it brings the
    // next tool as usual.
    Do(leg.actions[1]);
    EXPECT_TRUE(Within(3, [&] { return IsShown("yaogao"); }));
}

TEST_F(TreatmentGames, ASeatTakesNobodyElseWhileItsGameOpens) {
    const Game& arm = kGames[MiniGameCtrl::kArm];
    Enter(arm.room);
    Reveal(arm.seat);
    const Vec2 seat = Find(arm.seat)->XY();
    // One patient on either side of the seat, four units off, so that the two fingers come to it
    // from opposite directions.
    Bring("Tuzi", seat + Vec2(-4, -1.2f));
    Bring("Mao", seat + Vec2(4, -1.2f));
    Wait(1);
    const Ref<Object> chair = Find(arm.seat), first = Find("Tuzi"), second = Find("Mao");
    // Two fingers, one patient each, the second a moment after the first.
    Down("Tuzi", 0);
    Down("Mao", 1);
    Move(arm.seat, 0.3f, 0);
    Up(0);
    // Falls between the first patient's sitting down and the game's appearance, when the seat is
    // taken but the room can still be touched.
    Wait(0.2f);
    Move(arm.seat, 0.2f, 1);
    Up(1);
    WaitFor(arm.name, 2);
    EXPECT_TRUE(first->IsUnder(chair)) << "the game is for the one it opened for, who stays seated";
    EXPECT_FALSE(second->IsUnder(chair));
}

TEST_F(TreatmentGames, APatientLeftOnASeatDoesNotStartItsGameAgain) {
    const Game& arm = kGames[MiniGameCtrl::kArm];
    OpenFromSeat(arm);
    GoBack(arm);
    Enter("SelectRoom");
    Enter(arm.room);
    // More than the 2 s within which a newly seated patient opens the game.
    Wait(3);
    EXPECT_FALSE(IsShown(arm.name));
}

TEST_F(TreatmentGames, ADepartmentBubbleTakesThePatientFromTheWardToItsSeat) {
    for (const MiniGameCtrl::Game wanted : {MiniGameCtrl::kTeeth, MiniGameCtrl::kLeg, MiniGameCtrl::kArm}) {
        const Game& game = kGames[wanted];
        SCOPED_TRACE(game.name);
        Enter("DarkMagic");
        Bring("Mao", Camera::Main()->View().At({0.7f, 0.2f}));
        // A list with a single need leaves the patient no other to ask for: for the leg it holds
        // kDentistry + 1.
        MyConst::Get().CharaState = {CharaNeed::kDentistry + int(wanted)};
        Find<Character>("Mao")->SetState(CharaState::sick);
        Find<CharaNeed>("Mao")->ShowObj->SetActive(true);
        Wait(2);

        Tap(Find<SetNeed>("Mao"));
        // Allows more time than a seat does, since the tap first has to bring the patient over
        // from another room.
        WaitFor(game.name, 10);
        Wait(1);
        GoBack(game);
        EXPECT_TRUE(Find("Mao")->IsUnder(Find(game.seat)));
        EXPECT_TRUE(IsInView(game.seat));
        // Ends the need, so that the next round's patient does not still ask for the last
        // department.
        Find<CharaNeed>("Mao")->ResumeNeedState(CharaNeed::kNone);
    }
}

TEST_F(TreatmentGames, EachPatientGetsItsOwnLegArmsAndBaby) {
    struct Patient {
        // The parts expected for one patient: leg, brokenArm and baby are names of objects, while
        // arm is the id of a sprite. Only bao4 expects a baby other than bao1.
        std::string name, leg, arm, brokenArm, baby;
    };
    const std::vector<Patient> patients = {
        {"Shizi", "HuangTui", "paw", "ren", "bao1"},
        {"Gou", "HuangTui", "paw", "ren", "bao1"},
        {"Mao", "BaiTui", "hand", "ren", "bao1"},
        {"NewChara28", "BaiTui", "hand", "ren", "bao1"},
        {"Special_XueRen", "XueRenTui", "mitten", "Special_XueRen", "bao1"},
        {"Special_WaiXingRen", "WaiXingRenTui", "alien", "Special_WaiXingRen", "bao1"},
        {"bao4", "BaiTui", "hand", "ren", "bao4"},
    };
    Enter("SelectRoom");
    const auto open = [&](MiniGameCtrl::Game game, const std::string& patient) {
        // Opens the game without a seat, so that any patient, even a baby, can be tried in each of
        // the four.
        MiniGameCtrl::Instance()->ShowGame(game, patient);
        WaitFor(kGames[game].name, 2);
        Wait(2.5f);
    };
    for (const Patient& patient : patients) {
        SCOPED_TRACE(patient.name);
        open(MiniGameCtrl::kLeg, patient.name);
        // Goes through every model and not just the expected one, so that a second one left
        // showing fails as well.
        for (const char* leg : {"HuangTui", "BaiTui", "WaiXingRenTui", "XueRenTui"}) {
            EXPECT_EQ(IsShown("Jz_Game/" + std::string(leg)), leg == patient.leg) << leg;
        }
        GoBack(kGames[MiniGameCtrl::kLeg]);

        open(MiniGameCtrl::kArm, patient.name);
        EXPECT_EQ(Find<SpriteRenderer>("Wk_Game/Arm")->sprite.Id(), patient.arm);
        GoBack(kGames[MiniGameCtrl::kArm]);

        open(MiniGameCtrl::kFracture, patient.name);
        for (const char* model : {"ren", "Special_XueRen", "Special_WaiXingRen"}) {
            EXPECT_EQ(IsShown("gb/" + std::string(model)), model == patient.brokenArm) << model;
        }
        GoBack(kGames[MiniGameCtrl::kFracture]);

        open(MiniGameCtrl::kFeeding, patient.name);
        for (int i = 1; i <= 6; ++i) {
            const std::string baby = "bao" + std::to_string(i);
            EXPECT_EQ(IsShown("Babies/" + baby), baby == patient.baby) << baby;
        }
        GoBack(kGames[MiniGameCtrl::kFeeding]);
    }
}

TEST_F(TreatmentGames, TheSpoonCannotBeTakenBackOnItsWayIntoTheBottle) {
    const Game& feeding = kGames[MiniGameCtrl::kFeeding];
    Enter("SelectRoom");
    OpenFromMap(feeding);
    // Stops before the three spoonfuls, actions 3 to 5, which the loop below does by hand to
    // interfere with them.
    for (int i = 0; i < 3; ++i) Do(feeding.actions[i]);
    for (int spoonful = 0; spoonful < 3; ++spoonful) {
        const Ref<Object> spoon = Await("Shaozi");
        Down(spoon);
        Move("naiping", 0.3f);
        Up();
        // Snatched again in flight, and dipped a second time.
        Wait(0.1f);
        // Aims at the spoon's position at this moment, on its way to the bottle, and not at the
        // place it was taken from.
        Down(spoon->XY());
        Move("naiping", 0.1f);
        Wait(0.3f);
        Up();
    }
    for (size_t i = 6; i < feeding.actions.size(); ++i) Do(feeding.actions[i]);
    WaitFor("MiniGames/Success", 8);
    // Three spoonfuls bring this to its full size of 1, and the extra dips must not add to it.
    EXPECT_EQ(ObjectsCalled("naifen").at(0)->LocalScale().x, 1);
    // The tin went with its spoon, and left the baby's room to the baby.
    EXPECT_FALSE(IsInView("naifenhe"));
}

TEST_F(TreatmentGames, TheWardPutsEachArmInItsOwnCast) {
    const Game& ward = kGames[MiniGameCtrl::kFracture];
    const std::vector<std::pair<std::string, std::string>> casts = {
        {"Mao", "Plain"}, {"Special_WaiXingRen", "Starry"}, {"Special_XueRen", "Snowy"}};
    Enter("SelectRoom");
    for (const auto& [patient, cast] : casts) {
        SCOPED_TRACE(patient);
        MiniGameCtrl::Instance()->ShowGame(MiniGameCtrl::kFracture, patient);
        WaitFor(ward.name, 2);
        // The cast goes on during play, so the game is won first, and looked at before GoBack
        // removes it.
        Win(ward);
        for (const char* each : {"Plain", "Starry", "Snowy"})
            EXPECT_EQ(IsShown("BDPut/" + std::string(each)), each == cast);
        GoBack(ward);
    }
}

namespace {

/// The dentist's patients with the tallest or widest heads.
const std::vector<std::string> kBigHeads = {
    // Heads that reach up: long ears, antlers, tall ears and hair.
    "Tuzi", "Lu", "Niao", "Songshu", "Lang", "Huli", "Banma", "NewChara24",
    // Heads whose ears or hair stand out at the sides.
    "Bianfu", "Zhu", "Niu", "Yang", "Kaola", "Houzi", "NewChara21", "NewChara22", "NewChara28",
    // The visitors: a halo and wings, antennae, wings and a hat.
    "Special_TianShi", "Special_WaiXingRen", "Special_XiaoJingLing", "Special_XueRen"};

struct Screen {
    int width, height;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}

// Takes height as well as width, since 1024 by 768 has the same 4:3 shape as 1440 by 1080 with
// fewer pixels.
class TheDentistsChair : public TreatmentGames, public testing::WithParamInterface<Screen> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, TheDentistsChair,
                         testing::Values(Screen{1024, 768}, Screen{1440, 1080}, Screen{1920, 1080}, Screen{2400, 1080}),
                         testing::PrintToStringParamName());

// The patient laughs at every clean tooth and at the win, swaying its head and stretching its ears. Even then its head
// draws nothing on the screen's outer rows and columns, nor where the way back and the tray of tools lie.
TEST_P(TheDentistsChair, KeepsTheWholeHeadInViewAndClearOfTheButtons) {
    Launch({.screen = {GetParam().width, GetParam().height}});
    LeaveTitle();
    for (const std::string& patient : kBigHeads) {
        SCOPED_TRACE(patient);
        MiniGameCtrl::Instance()->ShowGame(MiniGameCtrl::kTeeth, patient);
        Await(kGames[MiniGameCtrl::kTeeth].actions[0].tool);
        const Ref<Object> sitter = Find("Yc_Game/Patient"), back = Find(kBack), tray = Find("Yc_Game/hand/Tray");
        // Both areas are measured while the button and the tray are still shown, because the loop
        // hides them for its pictures.
        const Rect backArea = Aim::VisibleArea(back).value(), trayArea = Aim::VisibleArea(tray).value();
        // Starts the laugh without playing the game. Eight looks 0.15 s apart then cover its first
        // 1.2 s.
        Find("Yc_Game")->Get<PatientLook>()->Rejoice();
        int onTheEdge = 0, behindTheBack = 0, behindTheTray = 0;
        for (int moment = 0; moment < 8; ++moment) {
            Wait(0.15f);
            // Out of the way, so that they cannot cover the part of the head that the test is
            // looking for.
            back->SetActive(false);
            tray->SetActive(false);
            const Image with = Screenshot();
            sitter->SetActive(false);
            // Two pictures of one moment, with and without the patient: where they differ, the
            // patient draws. A wait between them would let other movement count as the patient.
            const Image without = Screenshot();
            // Everything is back before the next wait, so that the patient goes on moving.
            for (const Ref<Object>& shown : {sitter, back, tray}) shown->SetActive(true);
            for (int y = 0; y < with.height; ++y) {
                for (int x = 0; x < with.width; ++x) {
                    if (with.At(x, y) == without.At(x, y)) continue;
                    // The middle of the pixel, so that pixel (0, 0) is tested at (0.5, 0.5) and
                    // not on its corner.
                    const Vec2 pixel(x + 0.5f, y + 0.5f);
                    // Counts three columns on either side and the three rows with the highest y:
                    // at 1024 by 768, x from 0 to 2 and 1021 to 1023, and y from 765 to 767. The
                    // rows at the bottom do not count.
                    onTheEdge += y >= with.height - 3 || x < 3 || x >= with.width - 3;
                    behindTheBack += backArea.Contains(pixel);
                    behindTheTray += trayArea.Contains(pixel);
                }
            }
        }
        EXPECT_EQ(onTheEdge, 0) << "pixels of the patient on the screen's top or side rows";
        EXPECT_EQ(behindTheBack, 0);
        EXPECT_EQ(behindTheTray, 0);
        // Closes the game directly and lets a moment pass, so that ShowGame can open it for the
        // next patient.
        MiniGameCtrl::Instance()->BackScene(false);
        Wait(0.1f);
    }
}
