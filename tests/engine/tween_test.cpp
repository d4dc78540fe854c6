/*
 * Runs tweens on a bare object, lets time pass and compares where the object stands, and how often
 * a callback came, with worked values. The fixture shares one moved object and one counting
 * callback that belongs to a second object, so that a target and an owner can be told apart.
 */
#include "support/engine_test.h"

#include "engine/tween/axis_moves.h"
#include "engine/tween/moves.h"
#include "engine/tween/rotations.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_slot.h"
#include "engine/tween/wobbles.h"

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return thing->LocalPosition().x; }

    Ref<Object> thing = Object::Create("Thing");
    Ref<Object> owner = Object::Create("Owner");
    int calls = 0;
    // Has to stay below owner, which it is built from, since members are initialised in the order
    // of their declaration.
    CallBack<> count{owner, [this] { ++calls; }};
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Easing easing : EnumValues<Easing>()) {
        EXPECT_EQ(Eased(easing, 0), 0);
        EXPECT_EQ(Eased(easing, 1), 1);
        // Neighbouring points a thousandth apart may differ by 0.05 at most. Step is left out
        // because it jumps.
        for (int i = 0; i < 1000 && easing != Easing::Step; ++i) {
            ASSERT_NEAR(Eased(easing, i / 1000.f), Eased(easing, (i + 1) / 1000.f), 0.05) << EnumName(easing) << i;
        }
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyEvenWhenHidden) {
    thing->SetActive(false);
    MoveX(thing, 0.7f, 1).Delay(0.5f).OnComplete(count);
    Wait(0.4f);
    // Falls within the delay, so the move must begin at -0.3 and not at the 0 that held when it
    // was made.
    thing->SetX(-0.3f);
    Wait(0.6f);
    // One second has passed, half of it delay, so the move is at half time: -0.3 + 0.75 * (0.7 +
    // 0.3) = 0.45.
    EXPECT_NEAR(X(), 0.45f, 1e-4) << "out-quad is three quarters there at half time";
    // The half second left takes 30 steps, so the 29th must not yet complete it.
    Step(29);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(X(), 0.7f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, NeverCallsBackWhenKilledOrWhenItsTargetOrOwnerIsGone) {
    const Tween killed = MoveX(thing, 1, 1).OnComplete(count);
    const Ref<Object> doomed = Object::Create("Doomed");
    const Tween orphaned = MoveX(doomed, 1, 1).OnComplete(count);
    Sequence(doomed).Wait(0.5f).Call([this] { ++calls; });
    // Here only the callback's owner goes. The target lives, so the move still reaches 1, but
    // without a call.
    MoveY(thing, 1, 1).OnComplete(doomed, [this] { ++calls; });
    Step();
    killed.Kill();
    doomed->Destroy();
    Wait(2);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(X(), 0.1f);
    EXPECT_EQ(thing->XY().y, 1);

    for (const Tween& stale : {killed, orphaned, Tween()}) {
        stale.Restart();
        stale.Complete();
        EXPECT_FALSE(stale.IsActive());
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, TheLaterOfTwoWinsAndOneWithoutLengthEndsNextFrame) {
    MoveX(thing, 5, 1);
    // Takes x over from the move above. The move of no length that it starts on completion ends a
    // frame later, which is why x still reads -5 after the wait.
    MoveX(thing, -5, 1).OnComplete(owner, [this] { MoveX(thing, 9, 0).OnComplete(count); });
    Wait(1);
    EXPECT_EQ(X(), -5);
    Step();
    EXPECT_EQ(X(), 9);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ASlotStopsWhatItHeldWhereItStoodWithoutCallingBack) {
    TweenSlot slot;
    slot.Replace(MoveX(thing, 4, 2)).OnComplete(count);
    Wait(1);
    const float halfway = X();
    // The shorter successor ends first, and the one it replaced does not take over.
    slot.Replace(MoveY(thing, 1, 0.5f));
    Wait(2);
    EXPECT_EQ(X(), halfway);
    EXPECT_EQ(thing->XY().y, 1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(slot.IsActive());

    slot.Replace(MoveX(thing, 0, 1)).OnComplete(count);
    Step();
    EXPECT_TRUE(slot.IsActive());
    slot.Kill();
    slot.Kill();
    Wait(2);
    EXPECT_GT(X(), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(slot.IsActive());

    slot.Replace(MoveX(thing, -1, 1)).OnComplete(count);
    // Unlike a kill, this jumps to the end value and calls back.
    slot.Complete();
    EXPECT_EQ(X(), -1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, Loops) {
    for (const auto& [type, midway, end] :
         {std::tuple{LoopType::Restart, 1.f, 4.f}, {Yoyo, 3.f, 0.f}, {Incremental, 5.f, 8.f}}) {
        thing->SetX(0);
        MoveX(thing, 4, 1).Ease(Linear).Loops(2, type);
        // A quarter into the second pass: Restart is at 1 again, Yoyo has come back from 4 to 3,
        // and Incremental went on from 4 to 5.
        Wait(1.25f);
        EXPECT_NEAR(X(), midway, 1e-3) << EnumName(type);
        Wait(1);
        EXPECT_EQ(X(), end) << EnumName(type);
    }
}

TEST_F(TweenTest, MovesByAnAmountAddUpWithEachOtherAndWithAMoveOfTheirOwn) {
    thing->SetLocalPosition({1, 2, 3});
    MoveLocalBy(thing, {0, 1, 0}, 1).Ease(Linear).Loops(2, LoopType::Yoyo);
    MoveLocalBy(thing, {0, -0.2f, 0.5f}, 0.5f).Ease(Linear);
    Wait(0.5f);
    // Written while both moves run. They add their own change to the position instead of setting
    // it whole, so this x survives.
    thing->SetLocalX(4);
    EXPECT_NEAR(thing->LocalPosition().y, 2 + 0.5f - 0.2f, 1e-4);
    Wait(1.5f);
    EXPECT_NEAR(thing->LocalPosition().y, 1.8f, 1e-4) << "the bob came back and the dip stayed";
    EXPECT_NEAR(thing->LocalPosition().z, 3.5f, 1e-4);
    EXPECT_EQ(thing->LocalPosition().x, 4);
}

TEST_F(TweenTest, TurnsTheShortWayAndWobblesBackToRest) {
    thing->SetAngle(10);
    Rotate(thing, 330, 1).Ease(Linear);
    Shake(thing, {1, 0}, 1);
    PunchScale(thing, {0, 0.2f}, 1);
    Wait(0.45f);
    // The short way from 10 to 330 is 40 degrees down; after 0.45 seconds that is 10 - 18 = -8,
    // read as 352.
    EXPECT_NEAR(thing->Angle(), 352, 1e-2);
    EXPECT_GT(std::abs(X()), 0.1f);
    Wait(1);
    EXPECT_EQ(thing->Angle(), 330);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(thing->LocalScale(), Vec3::All(1));
}

TEST_F(TweenTest, AKeptTweenCanBeSteered) {
    // Keep holds the tween beyond its end, so that it can still be played backwards and restarted.
    const Tween tween = MoveX(thing, 4, 1).Ease(Linear).Keep().OnComplete(count);
    tween.Complete();
    EXPECT_EQ(X(), 4);
    tween.PlayBackwards();
    Wait(0.5f);
    tween.Pause();
    Wait(1);
    EXPECT_NEAR(X(), 2, 1e-3);
    tween.Restart();
    EXPECT_EQ(X(), 0);
    Wait(1);
    // One call is from Complete and one from the run after Restart; the pause on the way back adds
    // none.
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, ASequencePlaysEveryStepOfEveryPass) {
    std::vector<Vec2> seen;
    const auto look = [&] { seen.push_back(thing->XY()); };
    Sequence(owner)
        .Call(look)
        .Append(MoveX(thing, 1, 0.2f))
        .Join(MoveY(thing, 2, 0.3f))
        .Call(look)
        .Wait(0.2f)
        .Append(MoveX(thing, 3, 0))
        .Call(look)
        .Loops(2)
        .OnComplete(count);
    Wait(1);
    // The joined move is the longer, so the second look waits 0.3 seconds and sees both ended. A
    // pass takes 0.3 + 0.2 = 0.5 seconds, and the second one begins with the object back at its
    // start.
    EXPECT_THAT(seen, testing::ElementsAre(Vec2(), Vec2(1, 2), Vec2(3, 2), Vec2(), Vec2(1, 2), Vec2(3, 2)));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AYoyoSequenceComesBackAndAStepMayKillItsSequence) {
    Sequence(owner).Append(MoveX(thing, 1, 0.5f)).Append(MoveX(thing, 5, 0.5f)).Loops(2, Yoyo);
    Wait(1.5f);
    // Half of the way back is done, which has undone the move from 1 to 5 and not yet the one
    // before it.
    EXPECT_NEAR(X(), 1, 1e-3);
    Wait(0.5f);
    EXPECT_EQ(X(), 0);

    const Sequence sequence(owner);
    // The step ends the sequence that is running it, after which neither the move nor the
    // completion may follow.
    sequence.Call([&] { sequence.Kill(); }).Append(MoveX(thing, 7, 0)).OnComplete(count);
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, AnAuthoredTweenWaitsWhileHidden) {
    thing = Build("{at: [1, 0], TweenAnimation: {move: [2, 0], ease: Linear}}");
    thing->Get<TweenAnimation>()->onComplete.Add(count);
    Wait(0.5f);
    thing->SetActive(false);
    Wait(3);
    // Half of the move by 2 from 1 gives 2, and the three hidden seconds add nothing. A tween made
    // in code would have run on.
    EXPECT_NEAR(X(), 2, 1e-3);
    thing->SetActive(true);
    Wait(0.5f);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
