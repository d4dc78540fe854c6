/*
 * Plays the psychiatry room by bell, drag and tap, and checks its test chair, yoga mat, exercise
 * ball and fish tank. A patient in the chair brings a doctor and two boards; two answers bring a
 * result book, and each patient wears the chair down. The mat turns whoever lands on it into one
 * of five poses. Cast states are set up by writing to the saved record and restarting, and results
 * are read from the seats, the rig's angles, the sounds and the reported events. Most waits are
 * built from the room's own time constants plus a margin.
 */
#include "characters/body/hand.h"
#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/cast_names.h"
#include "core/machine_names.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/shared.h"
#include "core/sound/sounds/specialists.h"
#include "engine/rig/rig.h"
#include "hospital/psychiatry/bell.h"
#include "hospital/psychiatry/fish_food.h"
#include "hospital/psychiatry/test_chair.h"
#include "hospital/psychiatry/yoga.h"
#include "hospital/repair/wear.h"
#include "interaction/toys.h"
#include "play/covered_pixels.h"
#include "play/play_test.h"

namespace {

class Psychiatry : public PlayTest {
protected:
    // Each test body therefore starts inside the room; those that change the record first go out
    // to SelectRoom and come back.
    Psychiatry() { Enter("Home"); }

    /// Starts again in psychiatry, with these ghosts in the tray.
    void Haunt(const std::vector<CharaNameEnum>& ghosts) {
        // The record is changed from outside the room and saved before the restart, which then
        // builds the tray from it.
        Enter("SelectRoom");
        for (const CharaNameEnum ghost : ghosts) Record().AllCharaState[ghost] = CharaState::sleep;
        SaveRecord();
        Restart();
        Enter("Home");
    }

    // Needs at least one chair in the scene, as front() of an empty list is undefined.
    static Ref<Jsk_Chair> Chair() { return Scene::FindAll<Jsk_Chair>().front(); }
    // Null for an empty seat and also for one that holds more than one thing, so a match proves
    // that the guest sits there alone.
    Ref<Goods> Seated(std::string_view seat) const {
        const auto contents = Find<Vessel>(seat)->Contents();
        return contents.size() == 1 ? contents.front() : nullptr;
    }
    // Returns a copy, so the list stays as it was when characters later leave the tray.
    static std::vector<Ref<Object>> Tray() {
        const auto row = BanShi::Instance()->CharaParentTrans->ChildList();
        return {row.begin(), row.end()};
    }
    /// The first of the tray that `accept` takes.
    static Ref<Goods> FirstInTray(const std::function<bool(Ref<Object>)>& accept) {
        for (const Ref<Object>& inTray : Tray()) {
            if (accept(inTray)) return inTray->Get<Goods>();
        }
        return {};
    }
    static bool Awake(Ref<Object> inTray) { return !inTray->Get<CastMember>()->IsGhost(); }
    // Things in the tray that are not a Character have no state and are turned down by the null
    // check.
    static bool Healthy(Ref<Object> inTray) {
        const Ref<Character> character = inTray->Get<Character>();
        return character && character->State() == CharaState::normal;
    }
    // Not the opposite of BoardsAway: while the boards are growing or shrinking, both are false.
    bool BoardsUp() const {
        return Find("LeftBoard")->LocalScale().x > 0.99f && Find("RightBoard")->LocalScale().x > 0.99f;
    }
    bool BoardsAway() const {
        return Find("LeftBoard")->LocalScale().x < 0.01f && Find("RightBoard")->LocalScale().x < 0.01f;
    }
    int Times(std::string_view event) const { return std::ranges::count(Events(), std::string(event)); }
};

TEST_F(Psychiatry, TheBellCallsTheFirstTrayCharacterWhoIsNoGhostAndTheChairCallsADoctorThenTwoAnswersBringABook) {
    const Ref<Goods> firstInTray = FirstInTray([](Ref<Object>) { return true; });
    ASSERT_TRUE(firstInTray->Get<Character>()) << "the tray starts with an ordinary character";
    const std::string ghost = firstInTray->object->name;
    // Turning the first character into a ghost makes the bell's choice visible: without the ghost
    // check it would call this one again.
    Haunt({firstInTray->Get<Character>()->NameEnum()});
    const Ref<Goods> patient = FirstInTray(&Awake);
    ASSERT_NE(patient->object->name, ghost) << "a ghost is passed over";

    // Worked out before the bell is tapped, while both are still in the tray. The patient may be
    // healthy too and must be left out, or it would be expected in both seats.
    const Ref<Goods> doctor =
        FirstInTray([&](Ref<Object> inTray) { return Healthy(inTray) && inTray != patient->object; });
    Reveal("TestChair");
    Tap("Bell");
    // Looks at the moment when the squash is deepest, before the bell springs back.
    Wait(XPressEffect::kSquashSeconds);
    EXPECT_LT(Find("Bell")->LocalScale().y, 0.9f) << "the bell squashes at once";
    Wait(1);
    ASSERT_EQ(Seated("TestChair"), patient);
    EXPECT_EQ(Seated("DoctorSeat"), doctor) << "the first healthy character of the tray comes to the doctor's seat";
    EXPECT_TRUE(Heard(Sound::ceShiTi));
    EXPECT_TRUE(BoardsUp());
    EXPECT_EQ(Times("精神科按铃的点击次数"), 1);

    // Either board answers; the second question is another picture.
    const int first = Chair()->ShownQuestion();
    Reveal("RightBoard");
    Tap("LeftBoard");
    Wait(0.5f);
    EXPECT_NE(Chair()->ShownQuestion(), first);
    EXPECT_EQ(Chair()->AnswerCount(), 1);
    // The question's number is also the index of its picture among the board's children, so
    // exactly that child must be active and the former one not.
    EXPECT_TRUE(Find("LeftBoard")->Child(Chair()->ShownQuestion())->IsActive());
    EXPECT_FALSE(Find("LeftBoard")->Child(first)->IsActive());

    // The room may hold other toys, so the new book is found by the difference in count.
    const auto booksBefore = Scene::FindAll<Toys>().size();
    Tap("RightBoard");
    // Long enough for the pause before the book and for its growing, plus a second to spare.
    Wait(Jsk_Chair::kBookDelaySeconds + Jsk_Chair::kBookGrowSeconds + 1);
    EXPECT_TRUE(Heard(Sound::showTestResult));
    EXPECT_TRUE(BoardsAway());
    EXPECT_EQ(Times("精神科测试的次数"), 1);
    const auto toys = Scene::FindAll<Toys>();
    ASSERT_EQ(toys.size(), booksBefore + 1) << "one result book";
    const Ref<Toys> book = *std::ranges::find_if(toys, [](Ref<Toys> toy) { return toy->object->name == "ResultBook"; });
    EXPECT_NEAR(book->object->LocalScale().x, 1, 1e-3f);
    EXPECT_TRUE(book->this_Coll2D()->IsEnabled());
    EXPECT_EQ(book->parentVessel, Find<Vessel>("BookStand/Top")) << "it lies on the stand, to be carried off";
    EXPECT_EQ(Find<Vessel>("BookStand/Answer")->itemCount, 0);
    // A height of -4.3 is what these tests use for the floor.
    Carry(book->object, Vec2(book->object->XY().x + 2, -4.3f));
    EXPECT_FALSE(book->parentVessel);
}

TEST_F(Psychiatry, AWornOutChairIsCalledIntoByNobodyAndAFullDoctorsSeatCallsNobodyMore) {
    const Ref<XiuLi> wear = Find<XiuLi>("TestChair/XiuLi");
    while (wear->GetCount() > 0) wear->MinusCount();
    const auto trayBefore = Tray().size();
    Reveal("Bell");
    Tap("Bell");
    Wait(1);
    EXPECT_TRUE(Reported("精神科按铃的点击次数"));
    EXPECT_FALSE(Seated("TestChair"));
    EXPECT_EQ(Tray().size(), trayBefore);
    EXPECT_TRUE(Find<XPressEffect>("Bell")->canClick) << "it may be pressed again";

    // Mends the chair, so that in this half only the taken doctor's seat can keep others from
    // being called.
    wear->ResumeCount();
    Bring("Lu", "DoctorSeat");
    Wait(1);
    Bring("Mao", "TestChair");
    Wait(1);
    EXPECT_EQ(Seated("DoctorSeat"), Find<Goods>("Lu"));
    // Lu and Mao account for the 2; a doctor called from the tray would make it 3.
    EXPECT_EQ(Tray().size(), trayBefore - 2) << "with a doctor in its seat, nobody else is called";
}

TEST_F(Psychiatry, TwoPatientsWearTheTestChairOutAndItStaysWornAfterARestart) {
    const Vec2 floor(Find("TestChair")->XY().x - 4, -4.3f);
    Bring("Mao", "TestChair");
    Wait(1);
    // One patient takes one off the gauge, and the second brings it to 0, so a full gauge lasts
    // for two.
    EXPECT_EQ(Record().XLCount.at(XLEnum::XLJskChair), MyDataInfo::kFullGauge - 1);
    Carry("Mao", floor);
    Wait(0.5f);
    Carry("Mao", "TestChair");
    Wait(1);
    EXPECT_EQ(Record().XLCount.at(XLEnum::XLJskChair), 0);
    // Leaves the chair empty before the save, so that after the restart only its wear can turn Lu
    // away.
    Carry("Mao", floor);
    Wait(0.5f);

    SaveRecord();
    Restart();
    Enter("Home");
    EXPECT_EQ(Find<XiuLi>("TestChair/XiuLi")->GetCount(), 0);
    // Starts a fresh trace, so the check below hears only what Lu's attempt causes.
    TakeTrace();
    Reveal("TestChair");
    Bring("Lu", "TestChair");
    Wait(1);
    EXPECT_FALSE(Seated("TestChair")) << "a worn chair takes nobody until it is mended";
    EXPECT_FALSE(Heard(Sound::ceShiTi));
}

TEST_F(Psychiatry, WithOnlyGhostsAndPatientsInTheTrayTheDoctorComesFromTheRoomEvenOffTheYogaMat) {
    std::vector<CharaNameEnum> ghosts;
    for (const CharaNameEnum name : EnumValues<CharaNameEnum>()) {
        // Mao becomes the patient and Lu the only possible doctor; special characters are left as
        // they are.
        if (!EnumName(name).starts_with("Special") && name != CharaNameEnum::Mao && name != CharaNameEnum::Lu) {
            ghosts.push_back(name);
        }
    }
    Haunt(ghosts);
    Bring("Lu", "YogaMat");
    Wait(1);
    ASSERT_EQ(Seated("YogaMat"), Find<Goods>("Lu"));
    Bring("Mao", "TestChair");
    Wait(1);
    EXPECT_EQ(Seated("DoctorSeat"), Find<Goods>("Lu")) << "the one healthy character in the room, not the patient";
    EXPECT_FALSE(Seated("YogaMat")) << "and the mat no longer counts it";
    // The count is kept beside the contents, so it is checked separately: a guest taken away by
    // the game has to be signed off just like one who is dragged away.
    EXPECT_EQ(Find<Vessel>("YogaMat")->itemCount, 0);
}

TEST_F(Psychiatry, APatientWhoLeavesMidTestTakesTheBoardsAwayAndTheNextStartsAfresh) {
    Bring("Mao", "TestChair");
    Wait(1);
    ASSERT_TRUE(BoardsUp());
    Tap("LeftBoard");
    Wait(0.5f);
    ASSERT_EQ(Chair()->AnswerCount(), 1);
    const Ref<Goods> doctor = Seated("DoctorSeat");
    Carry("Mao", Vec2(Find("TestChair")->XY().x - 4, -4.3f));
    Wait(0.5f);
    EXPECT_TRUE(BoardsAway());
    // The one answer already given must not carry over, or the next patient would get a book after
    // a single answer.
    EXPECT_EQ(Chair()->AnswerCount(), 0);
    EXPECT_EQ(Seated("DoctorSeat"), doctor) << "the doctor stays";

    Carry("Mao", "TestChair");
    Wait(1);
    EXPECT_TRUE(BoardsUp());
    EXPECT_EQ(Chair()->AnswerCount(), 0);
    Tap("RightBoard");
    Wait(0.5f);
    Tap("RightBoard");
    // Waits only until the book begins to appear, since the sound is enough here.
    Wait(Jsk_Chair::kBookDelaySeconds + 0.2f);
    EXPECT_TRUE(Heard(Sound::showTestResult)) << "two answers of its own bring the book";

    // However often it is drawn, the second question of a test is never the first again.
    const Ref<XiuLi> wear = Find<XiuLi>("TestChair/XiuLi");
    // The pictures are drawn by chance, so one good draw proves little; twelve tests make a repeat
    // likely to show.
    for (int test = 0; test < 12; ++test) {
        Carry("Mao", Vec2(Find("TestChair")->XY().x - 4, -4.3f));
        // Mended in each round, because the chair would otherwise be worn out after two patients.
        wear->ResumeCount();
        Wait(0.5f);
        Carry("Mao", "TestChair");
        Wait(0.5f);
        ASSERT_EQ(Seated("TestChair"), Find<Goods>("Mao")) << "test " << test;
        ASSERT_TRUE(BoardsUp()) << "test " << test;
        const int first = Chair()->ShownQuestion();
        Tap("LeftBoard");
        Wait(0.4f);
        EXPECT_NE(Chair()->ShownQuestion(), first) << "test " << test;
    }
}

/// The turns that each pose ends in: body, left and right arm, left and right leg.
struct Pose {
    float body, lArm, rArm, lLeg, rLeg;
};
// Indexed by LastPose() - 1, as poses count from 1. The fourth has the limbs of the third but
// keeps the body upright.
constexpr Pose kPoses[] = {
    {90, 0, 0, -30, -30}, {90, 0, 0, -30, 30}, {90, -60, 60, -90, 80}, {0, -60, 60, -90, 80}, {90, -60, 60, 0, 0},
};

/// Its local turn, between -180 and 180 degrees.
float Turn(Ref<Object> part) {
    // Adding 540 is a half turn plus a full one, which keeps small negative angles positive for
    // fmod: 330 gives 870, then 150, then -30, while 90 comes back as 90.
    return std::fmod(part->LocalAngle() + 540, 360) - 180;
}

TEST_F(Psychiatry, TheYogaMatPosesWhoeverLandsOnItAndTakingThemOffInTheWaitCancelsThePose) {
    const Ref<Character> mao = Find<Character>("Mao");
    const Ref<Jsk_YuJiaDian> mat = Find<Jsk_YuJiaDian>("YogaMat");
    const Vec2 floor(mat->object->XY().x - 4, -4.3f);
    Bring("Mao", floor);
    Wait(1);
    std::set<int> seen;
    for (int round = 0; round < 8; ++round) {
        // The place is read as soon as the landing is counted, before the slide moves the
        // character, so that the fourth pose's slide can be measured from it.
        const Vec3 landed = [&] {
            Carry("Mao", "YogaMat");
            // The count runs on through the whole test, so round 0 waits for 1 and round 7 for 8.
            WaitUntil([&] { return Times("精神科瑜伽的次数") == round + 1; });
            return mao->object->LocalPosition();
        }();
        Wait(Jsk_YuJiaDian::kSlideSeconds * 2 + Jsk_YuJiaDian::kLimbSeconds + 0.2f);
        const int pose = mat->LastPose();
        seen.insert(pose);
        const Pose& want = kPoses[pose - 1];
        EXPECT_NEAR(Turn(mao->object), want.body, 0.5f) << "pose " << pose;
        EXPECT_NEAR(Turn(mao->lArm_Hand->object), want.lArm, 0.5f) << "pose " << pose;
        EXPECT_NEAR(Turn(mao->rArm_Hand->object), want.rArm, 0.5f) << "pose " << pose;
        EXPECT_NEAR(Turn(mao->LLeg_Tf), want.lLeg, 0.5f) << "pose " << pose;
        EXPECT_NEAR(Turn(mao->RLeg_Tf), want.rLeg, 0.5f) << "pose " << pose;
        // Only the fourth pose is checked for its slide, 1.3 units down from where the character
        // landed.
        if (pose == 4) {
            EXPECT_NEAR(mao->object->LocalPosition().y, landed.y - 1.3f, 1e-3f) << "it slides down";
        }
        Carry("Mao", floor);
        Wait(1);
    }
    // Poses are drawn by chance, so the test asks for three different ones in eight landings and
    // not for all five.
    EXPECT_GE(seen.size(), 3u) << "the poses change";

    // Off again before the limbs turn: they stay at rest.
    Carry("Mao", "YogaMat");
    // The ninth landing, after the eight rounds above.
    WaitUntil([&] { return Times("精神科瑜伽的次数") == 9; });
    Carry("Mao", floor);
    // Waits as long as a whole pose takes, so a turn that was not cancelled would have shown by
    // now.
    Wait(Jsk_YuJiaDian::kSlideSeconds * 2 + Jsk_YuJiaDian::kLimbSeconds + 0.2f);
    for (const Ref<Object>& limb : {mao->lArm_Hand->object, mao->rArm_Hand->object, mao->LLeg_Tf, mao->RLeg_Tf}) {
        EXPECT_NEAR(Turn(limb), 0, 0.5f) << limb->name;
    }
    EXPECT_NEAR(Turn(mao->object), 0, 0.5f);
}

// Whoever lies on the mat lies on the rug, clear of the lava lamp and the yoga block beside it: in any pose, neither
// hides any of the face.
TEST_F(Psychiatry, NothingBesideTheYogaMatHidesTheFaceOfWhoeverLiesOnIt) {
    const Ref<Jsk_YuJiaDian> mat = Find<Jsk_YuJiaDian>("YogaMat");
    const Vec2 floor(mat->object->XY().x - 6, -4.3f);
    Bring("Mao", floor);
    Wait(1);
    std::set<int> seen;
    for (int round = 0; round < 6; ++round) {
        Carry("Mao", "YogaMat");
        WaitUntil([&] { return Times("精神科瑜伽的次数") == round + 1; });
        Wait(Jsk_YuJiaDian::kSlideSeconds * 2 + Jsk_YuJiaDian::kLimbSeconds + 0.2f);
        seen.insert(mat->LastPose());
        // Compares the face's own pixels with those that the lamp and the block cover.
        const Covered face = CoveredOf(*this, Find("Mao/Head"), Find<Rig>("Mao/Head/SpineHead")->Bounds(),
                                       {Find("TestLavaLamp"), Find("YogaBlock")});
        // Makes sure that the face was really drawn at a good size; with no pixels to hide, the
        // check below would pass for nothing.
        EXPECT_GT(face.of, 5000) << "pose " << mat->LastPose();
        EXPECT_EQ(face.pixels, 0) << "of " << face.of << " pixels of the face, in pose " << mat->LastPose();
        Carry("Mao", floor);
        Wait(1);
    }
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(Psychiatry, ASpecialCharacterOnTheMatNeitherPosesNorCountsAndTheBallSpreadsLimbs) {
    Enter("SelectRoom");
    // Unlocked in the record, then saved and read back by a restart, as Haunt does for ghosts.
    Record().SpecialCharaLock[CharaNameEnum::Special_MeiRenYu] = true;
    SaveRecord();
    Restart();
    Enter("Home");
    Bring("Special_MeiRenYu", "YogaMat");
    Wait(2);
    ASSERT_EQ(Seated("YogaMat"), Find<Goods>("Special_MeiRenYu"));
    EXPECT_EQ(Times("精神科瑜伽的次数"), 0);
    // LastPose stays 0 until the mat has posed somebody.
    EXPECT_EQ(Find<Jsk_YuJiaDian>("YogaMat")->LastPose(), 0);

    Bring("Mao", "ExerciseBall");
    Wait(Jsk_YuJiaDian::kLimbSeconds + 1);
    const Ref<Character> mao = Find<Character>("Mao");
    ASSERT_EQ(Seated("ExerciseBall"), mao);
    // The ball has a single spread, with arms at 60 degrees and legs at 30, mirrored left and
    // right.
    EXPECT_NEAR(Turn(mao->lArm_Hand->object), -60, 0.5f);
    EXPECT_NEAR(Turn(mao->rArm_Hand->object), 60, 0.5f);
    EXPECT_NEAR(Turn(mao->LLeg_Tf), -30, 0.5f);
    EXPECT_NEAR(Turn(mao->RLeg_Tf), 30, 0.5f);
}

TEST_F(Psychiatry, FishFoodHeldOverTheTankRainsItsOwnFlakesUntilItIsTakenAway) {
    const Ref<YuShiCollider> area = Find<YuShiCollider>("FeedingArea");
    const Ref<Object> flakes = area->YuShi_1, pellets = area->YuShi_2;
    const Vec2 water = Find("FeedingArea")->XY();
    EXPECT_FALSE(flakes->IsActive());
    Reveal("FishFlakes");
    // The food stays held until Up, so the moves below carry it over the water and away again.
    Down("FishFlakes");
    Move(water);
    Wait(0.3f);
    EXPECT_TRUE(flakes->IsShown());
    EXPECT_FALSE(pellets->IsActive()) << "each food has its own";
    EXPECT_TRUE(Heard(Sound::saYuShi));
    EXPECT_TRUE(Reported("精神科喂鱼的次数"));
    Move(water + Vec2(-4, 0));
    Wait(0.3f);
    // Checked before the release: leaving the water stops the rain, not letting go of the food.
    EXPECT_FALSE(flakes->IsActive());
    Up();

    // The second food goes the same way, to show that the pair is not mixed up in either
    // direction.
    Down("FishPellets");
    Move(water);
    Wait(0.3f);
    EXPECT_TRUE(pellets->IsShown());
    EXPECT_FALSE(flakes->IsActive());
    Move(water + Vec2(-4, 0));
    Wait(0.3f);
    EXPECT_FALSE(pellets->IsActive());
    Up();
}

}  // namespace
