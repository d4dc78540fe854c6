/*
 * Lets walkers out of the houses in the small town and follows them along the road, into the
 * child's hand, out past the ends of the room and back through the pool. Walkers choose their own
 * walks and idle times, so the tests mostly wait for a state to come about and then measure how
 * far a walker has moved. The spawner's createdCharas is the common measure of who is out: a
 * walker stays in it while leaving and drops out when it is gone.
 */
#include <algorithm>
#include <cmath>

#include "areas/mini_world/houses.h"
#include "areas/mini_world/mini_world.h"
#include "engine/rig/rig.h"
#include "play/play_test.h"

namespace {

class MiniTownWalkers : public PlayTest {
protected:
    // The cars are cleared off the road, so that none comes between a finger and a walker.
    MiniTownWalkers() {
        Enter("MiniWorld");
        // Has to come after Enter, which is what fills the road with cars.
        MiniWorld::Instance()->carCreate->CollectAllCar();
    }

    static Ref<MW_MiniCharaSpawn> Maker() { return MiniWorld::Instance()->charaSpawn; }
    static Ref<Object> Road() { return MiniWorld::Instance()->roadVessel->object; }
    // Returns a copy, so a list kept by a test stays as it was while walkers come and go. It also
    // counts those on their way out.
    static std::vector<Ref<MW_Chara_mini>> Out() { return Maker()->createdCharas; }
    static Ref<Rig> RigOf(Ref<Component> thing) { return thing->GetInChildren<Rig>(); }
    static Vec2 Grip(Ref<MW_Chara_mini> walker) { return walker->object->XY() + Vec2(0, 0.5f); }

    /// Taps the cottage and waits until all its walkers are out on the road.
    std::vector<Ref<MW_Chara_mini>> LetWalkersOut() {
        Tap("Cottage");
        // The first walker steps out only after a moment and the others follow a tenth of a second
        // apart; a second covers them all. The result includes walkers from earlier taps too.
        Wait(1);
        return Out();
    }

    /// A walker standing idle on the road, in view, after its first walk.
    Ref<MW_Chara_mini> IdleWalker() {
        LetWalkersOut();
        Ref<MW_Chara_mini> found;
        // Walkers may wander out of view before they stand idle, so each round that finds none
        // taps the cottage again for fresh ones. If several qualify, the last in the list is
        // taken.
        WaitUntil([&] {
            for (const Ref<MW_Chara_mini>& walker : Out()) {
                if (RigOf(walker)->Current() == walker->idleName && std::abs(walker->object->XY().x) < 5)
                    found = walker;
            }
            if (!found) LetWalkersOut();
            return bool(found);
        });
        return found;
    }
};

TEST_F(MiniTownWalkers, ATappedHouseLetsTwoOrThreeWalkersOutOneAfterAnotherOntoTheRoad) {
    const Ref<MW_ClickCreMiniChara> cottage = Find<MW_ClickCreMiniChara>("Cottage");
    Tap("Cottage");
    EXPECT_EQ(RigOf(cottage)->Current(), "dian");
    Wait(0.3f);
    Tap("Cottage");  // while its door is open, a tap does nothing
    EXPECT_TRUE(Out().empty()) << "the first walker steps out a moment after the tap";
    WaitUntil([] { return !Maker()->createdCharas.empty(); });
    const Vec2 door = cottage->crePoint->XY();
    // Measured as soon as the walker appears, before it has had time to walk off.
    EXPECT_LT((Out().front()->object->XY() - door).Length(), 0.1f) << "it comes out of the door";
    // At sixty frames a second five frames are 0.083 seconds, just short of the tenth; the 0.05
    // seconds below bring it to 0.133, just past it.
    WaitFrames(5);
    EXPECT_EQ(Out().size(), 1u) << "the next follows a tenth of a second later";
    Wait(0.05f);
    EXPECT_EQ(Out().size(), 2u) << "and no later";
    // Leaves room for a third walker, which comes only sometimes.
    Wait(0.3f);
    const std::vector<Ref<MW_Chara_mini>> walkers = Out();
    ASSERT_GE(walkers.size(), 2u);
    ASSERT_LE(walkers.size(), 3u);
    Wait(0.5f);
    for (const Ref<MW_Chara_mini>& walker : walkers) {
        EXPECT_TRUE(walker->object->IsUnder(Road())) << "each is put on the road";
        EXPECT_GT((walker->object->XY() - door).Length(), 0.3f) << "and walks away from the door";
        EXPECT_THAT(RigOf(walker)->Current(), testing::AnyOf(walker->walkName, walker->walkBlinkName));
    }
    WaitUntil([&] { return RigOf(cottage)->Current() != "dian"; });
    EXPECT_EQ(RigOf(cottage)->Current(), cottage->idleAnimName) << "the house goes back to its idling";
    Tap("Cottage");
    Wait(1);
    EXPECT_GT(Out().size(), walkers.size()) << "once its door has shut, it answers the next tap";
}

TEST_F(MiniTownWalkers, AWalkerPickedUpStaysInTheHandTurnsWithTheFingerAndWalksOnWhenPutBackOnTheRoad) {
    const Ref<MW_Chara_mini> walker = IdleWalker();
    const float size = std::abs(walker->object->LocalScale().x);
    // Turned left first, so that carrying it to the right must visibly flip it. The sign of the x
    // scale is the facing: negative is left.
    walker->SwitchDirection(CarDirectionType::left);
    const Vec2 grip = Grip(walker);
    Down(grip);
    Move(grip + Vec2(0.15f, 0.15f));
    EXPECT_LT(walker->object->LocalScale().x, 0) << "a small jiggle does not turn it";
    Move(grip + Vec2(1, 0.8f));
    EXPECT_GT(walker->object->LocalScale().x, 0) << "carried right, it faces right";
    EXPECT_FLOAT_EQ(std::abs(walker->object->LocalScale().x), size) << "a walker in the hand is not enlarged";
    // Gives the walker time to catch up with the finger, so that the distance measured below is
    // only what it does by itself.
    WaitFrames(10);
    const Vec2 held = walker->object->XY();
    Wait(6);  // longer than any idle: the hand keeps it from walking off
    EXPECT_LT((walker->object->XY() - held).Length(), 0.05f);
    EXPECT_EQ(RigOf(walker)->Current(), walker->idleName);

    Move(Vec2(held.x + 1, -4.6f));
    Up();
    // Waits for the drop to settle, so that the fall is not mistaken for walking.
    WaitUntil([&] { return walker->object->IsUnder(Road()) && !walker->IsSettling(); });
    const Vec2 putAt = walker->object->XY();
    Wait(1);
    EXPECT_GT((walker->object->XY() - putAt).Length(), 0.5f) << "put back on the road, it walks on";
}

TEST_F(MiniTownWalkers, AWalkerPutDownOffTheRoadStaysIdleWhereItIs) {
    const Ref<MW_Chara_mini> walker = IdleWalker();
    Drag(Grip(walker), Vec2(walker->object->XY().x, -3.3f));
    Wait(1);
    ASSERT_FALSE(walker->object->IsUnder(Road()));
    const Vec2 put = walker->object->XY();
    // Longer than any idle, so a walker that still meant to walk would have set off by now.
    Wait(8);
    EXPECT_LT((walker->object->XY() - put).Length(), 0.01f);
    EXPECT_EQ(RigOf(walker)->Current(), walker->idleName);
}

TEST_F(MiniTownWalkers, AfterItsLastWalkAWalkerLeavesPastTheEndItFacesAndComesBackFromThePoolKeepingItsCount) {
    const Ref<MW_Chara_mini> walker = LetWalkersOut().front();
    walker->timesToOut = {1, 1};  // a short stay: its first walk is its last
    walker->moveSpeed = {30, 30};
    // The walk already under way is stopped first; otherwise it would go on beside the one started
    // below with the new settings.
    walker->KillMoves();
    walker->SwitchDirection(CarDirectionType::left);
    walker->nowMoveTimes = 0;
    walker->Walk();
    WaitUntil([&] { return !walker->object->IsActive(); }, 10);
    EXPECT_FALSE(Contains(Out(), walker)) << "gone, it is no longer out";
    // The room's left end is at -35 and walkers leave 5 beyond it, at -40; the check allows a
    // tenth short of that.
    EXPECT_LT(walker->object->XY().x, -35 - 4.9f) << "it walked out past the left end";

    // The pool hands the same walker out again, and with its walks counted, it leaves on its first.
    walker->timesToOut = {4, 6};
    // Six is the top of the range 4 to 6, so whatever number is drawn, the next walk is the last.
    walker->nowMoveTimes = 6;
    // Which walker the pool hands out is not up to the test, so the house is tapped until this one
    // returns.
    while (!Contains(Out(), walker)) {
        Tap("Cottage");
        Wait(1.2f);
    }
    // Six kept from before plus the walk it has just begun. A count reset by the pool would read
    // 1.
    EXPECT_EQ(walker->nowMoveTimes, 7);
    EXPECT_TRUE(std::abs(walker->object->XY().x) < 40) << "out of the door again";
    // The right end is at 66 and the left at -35, so it vanishes at 71 or at -40.
    const float away = walker->nowDirect == CarDirectionType::right ? 66 + 5 : -35 - 5;
    EXPECT_TRUE(Within(120, [&] { return !walker->object->IsActive(); })) << "its first walk takes it out";
    EXPECT_NEAR(walker->object->XY().x, away, 0.01f);
}

TEST_F(MiniTownWalkers, AHouseTappedOverAndOverFillsTheTownOnlySoFarTheOldestWalkingOffToMakeWay) {
    // Only walkers not yet leaving count against kMaxCharas. Those making way are still in Out(),
    // which is why its size may go above the limit.
    const auto staying = [] {
        return std::ranges::count_if(Out(), [](const Ref<MW_Chara_mini>& walker) { return !walker->IsLeaving(); });
    };
    const Ref<MW_Chara_mini> first = LetWalkersOut().front();
    for (int tap = 0; tap < 14; ++tap) {
        Tap("Cottage");
        Wait(1.2f);
        EXPECT_LE(staying(), MW_MiniCharaSpawn::kMaxCharas) << "after tap " << tap;
    }
    EXPECT_GT(Out().size(), size_t(MW_MiniCharaSpawn::kMaxCharas)) << "some are on their way out";
    EXPECT_TRUE(!Contains(Out(), first) || first->IsLeaving()) << "the first out is the first to make way";
    // One that makes way walks off out of the room: it does not vanish where it stands.
    const std::vector<Ref<MW_Chara_mini>> out = Out();
    // Searched in a named copy, because std::ranges::find_if gives no usable iterator into a
    // temporary such as Out() returns.
    const auto leaver = std::ranges::find_if(out, [](const Ref<MW_Chara_mini>& walker) {
        // Within 20 of the middle it is far from both ends, -35 and 66, so it should still be
        // walking a second later.
        return walker->IsLeaving() && std::abs(walker->object->XY().x) < 20;
    });
    ASSERT_NE(leaver, out.end());
    const Ref<MW_Chara_mini> walker = *leaver;
    const float from = walker->object->XY().x;
    Wait(1);
    ASSERT_TRUE(walker->object->IsShown());
    EXPECT_GT(std::abs(walker->object->XY().x - from), 0.9f);
    EXPECT_EQ(walker->object->XY().x > from, walker->nowDirect == CarDirectionType::right)
        << "on past the end it faces";
}

TEST_F(MiniTownWalkers, ThePathHouseSendsOneWalkerRoundItsPathAndInAtTheDoorUnlessTheChildTakesIt) {
    const Ref<MW_ClickCreMiniCharaSelf> house = Find<MW_ClickCreMiniCharaSelf>("TowerHouse");
    Tap("TowerHouse");
    Wait(0.6f);
    ASSERT_EQ(Out().size(), 1u);
    const Ref<MW_Chara_mini> stroller = Out().front();
    EXPECT_FALSE(stroller->object->IsUnder(Road())) << "a stroller keeps to its path, off the road";
    bool reachedTheFarEnd = false;
    WaitUntil([&] {
        // The walker is at the far end only in passing, so the flag is gathered on every poll and
        // stays set once true.
        reachedTheFarEnd |= (stroller->object->XY() - house->pathPoints[1]->XY()).Length() < 0.05f;
        return !stroller->object->IsActive();
    });
    EXPECT_TRUE(reachedTheFarEnd);
    EXPECT_LT((stroller->object->XY() - house->crePoint->XY()).Length(), 0.05f) << "it goes back in at the door";
    EXPECT_TRUE(Out().empty());

    // The house takes no tap until it is ready again, so the second one waits for that.
    WaitUntil([&] { return house->canClick; });
    Tap("TowerHouse");
    Wait(1.2f);
    const Ref<MW_Chara_mini> taken = Out().front();
    Drag(Grip(taken), Vec2(taken->object->XY().x + 1, -3.3f));
    // Long enough for a walker still bound to its path to go back in at the door and vanish.
    Wait(20);
    EXPECT_TRUE(taken->object->IsActive()) << "picked up, it is off its path and stays";
    EXPECT_TRUE(Contains(Out(), taken));
}

TEST_F(MiniTownWalkers, LeavingStopsTheWalkersWhereTheyAreAndComingBackSetsThemWalkingAgain) {
    const std::vector<Ref<MW_Chara_mini>> walkers = LetWalkersOut();
    ASSERT_GE(walkers.size(), 2u);
    // One has gone from the scene altogether: it is dropped from the list, and the others are stopped all the same.
    walkers.back()->object->Destroy();
    WaitFrames(1);

    Enter("HugeWorld");
    std::vector<Vec2> stoppedAt;
    // Stops before the last element, the destroyed walker, which must not be touched. The loops
    // below leave it out in the same way with i + 1.
    for (auto walker = walkers.begin(); walker + 1 != walkers.end(); ++walker) {
        EXPECT_EQ(RigOf(*walker)->Current(), (*walker)->idleName);
        stoppedAt.push_back((*walker)->object->XY());
    }
    // One fewer: the destroyed walker has been dropped from the spawner's list, while the copy
    // held here still has it.
    EXPECT_EQ(Out().size(), walkers.size() - 1);
    Wait(5);
    for (size_t i = 0; i + 1 < walkers.size(); ++i) {
        EXPECT_EQ(walkers[i]->object->XY(), stoppedAt[i]) << "each stays where it stopped";
    }

    Enter("MiniWorld");
    Wait(1);
    for (size_t i = 0; i + 1 < walkers.size(); ++i) {
        EXPECT_GT((walkers[i]->object->XY() - stoppedAt[i]).Length(), 0.3f) << "and walks on";
    }
}

}  // namespace
