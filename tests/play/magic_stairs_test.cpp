/*
 * Walks characters and toys over a staircase of floating books that builds itself between three
 * landings. An arrival on the waiting book grows a four-step path. Leaving it empty folds it away,
 * and reaching its far end folds it and grows the next path from there. The fixture reads the
 * steps from the stairs' current list at each call, because the list is replaced whenever a path
 * changes. Tests that need an old step or direction keep it before the move that changes it.
 */
#include <map>

#include "engine/base/time.h"
#include "engine/graphics/sorting_group.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "interaction/goods.h"
#include "interaction/vessel.h"
#include "play/play_test.h"
#include "quest/school/self_building_stairs.h"

namespace {

using Way = Sc_Stair::StepWayEnum;

class MagicStairs : public PlayTest {
protected:
    void SetUp() override {
        Enter("School", 3);
        Reveal("MagicStairs");
        stairs = Find<Sc_Stair>("MagicStairs");
    }

    // The checked access throws on a bad index, so a path that is too short fails the test and
    // nothing is read past the end.
    Ref<Vessel> Step(size_t index) const { return stairs->wayPointsData.at(index).vessel; }
    // The list must not be empty. While a single book waits, this is the same vessel as step 0.
    Ref<Vessel> FarStep() const { return stairs->wayPointsData.back().vessel; }
    size_t Steps() const { return stairs->wayPointsData.size(); }
    /// Long enough for a whole path to grow, or to fold away.
    void LetItGrow() { Wait(1.1f); }

    bool OnAStep(const Ref<Goods>& item) const {
        // Only steps of the present path are compared, so something resting on a book that has
        // left the list does not count.
        for (const Sc_Stair::WayStairData& step : stairs->wayPointsData) {
            if (item->parentVessel == step.vessel) return true;
        }
        return false;
    }

    /// Whoever stands on the first step goes up to the far landing, where the next path grows. Lifted off the path
    /// alone, it would fold the path away, so a helper waits on a middle step.
    void Climb(const Ref<Goods>& who, const Ref<Goods>& helper) {
        const Way climbed = stairs->wayType;
        Carry(helper, Step(1));
        Carry(who, FarStep());
        // Both conditions are needed: the old path also has four steps, and the direction alone
        // does not show that the new steps exist. The old direction is read before anyone moves.
        WaitUntil([&] { return stairs->wayType != climbed && Steps() == 4; }, 3);
        LetItGrow();
    }

    Ref<Sc_Stair> stairs;
};

TEST_F(MagicStairs, APathGrowsUnderACharacterAndFoldsAwayWhenItIsLeftEmpty) {
    ASSERT_EQ(Steps(), 1u);
    const Ref<Object> landingA = stairs->ABPoints.front();
    EXPECT_LT(Distance(Step(0)->object->XY(), landingA->XY()), 0.05f) << "the first book waits on the rug";

    const Ref<Goods> koala = Find<Goods>("Kaola");
    TakeTrace();
    Carry(koala, Step(0));
    EXPECT_TRUE(Heard("setpEffectSound")) << "a landing on a book chimes";
    WaitUntil([&] { return Steps() == 4; }, 1);
    // Chosen to fall inside the growth: the step beside the landing has reached full size while
    // the far one is still short of it.
    Wait(0.65f);
    EXPECT_TRUE(stairs->wayType == Way::AB || stairs->wayType == Way::AC);
    EXPECT_EQ(Step(1)->object->LocalScale().x, 1) << "the step next to the landing has grown";
    EXPECT_LT(FarStep()->object->LocalScale().x, 1) << "the far one is still growing";
    LetItGrow();
    const std::vector<Ref<Object>> places = stairs->PointsOf(stairs->wayType);
    // The places come in the order of the walk, so step i belongs at place i, with both landings
    // included.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Step(i)->object->LocalScale().x, 1);
        EXPECT_LT(Distance(Step(i)->object->XY(), places[i]->XY()), 0.05f) << i << " floats at its place";
    }
    EXPECT_GT(Step(0)->Get<SortingGroup>()->order, FarStep()->Get<SortingGroup>()->order) << "lower steps in front";
    for (const char* platform : {"MagicStairs/LeftPlatform", "MagicStairs/RightPlatform"}) {
        EXPECT_GT(FarStep()->Get<SortingGroup>()->order, Find<SpriteRenderer>(platform)->order)
            << "the far book lies on " << platform << ", not behind it";
    }

    // Lifted off the first step with nothing else on the path: it folds away, and the far landing's book waits.
    const Ref<Vessel> far = FarStep();
    // The koala is put on the floor in front of the stairs, clear of the steps, so the path is
    // really left empty.
    Carry(koala, Find("MagicStairs")->XY() + Vec2(0, -1.2f));
    EXPECT_FALSE(OnAStep(koala));
    LetItGrow();
    ASSERT_EQ(Steps(), 1u);
    EXPECT_EQ(Step(0), far);
    EXPECT_EQ(Step(0)->object->LocalScale().x, 1);

    // An arrival there may take either way from that landing.
    const char landing = EnumName(stairs->wayType)[1];
    Carry(koala, Step(0));
    LetItGrow();
    ASSERT_EQ(Steps(), 4u);
    EXPECT_EQ(EnumName(stairs->wayType)[0], landing);
}

TEST_F(MagicStairs, AClimbEndsOnTheFarLandingAndTheNextPathGoesOnRoundNeverStraightBack) {
    const Ref<Goods> koala = Find<Goods>("Kaola");
    const Ref<Goods> duck = Spawn("common/toy", Find("MagicStairs")->XY() + Vec2(-1, -1.2f))->Get<Goods>();
    Carry(koala, Step(0));
    LetItGrow();
    // Two closed rounds, one each way: AB, BC, CA and AC, CB, BA. No entry leads to its own
    // reverse, such as AB to BA.
    const std::map<Way, Way> next = {{Way::AB, Way::BC}, {Way::BC, Way::CA}, {Way::CA, Way::AB},
                                     {Way::AC, Way::CB}, {Way::CB, Way::BA}, {Way::BA, Way::AC}};
    // Four climbs are one more than a full round of three, so the step back to the first direction
    // is covered too.
    for (int climb = 0; climb < 4; ++climb) {
        const Way climbed = stairs->wayType;
        const Ref<Vessel> far = FarStep();
        Climb(koala, duck);
        EXPECT_EQ(stairs->wayType, next.at(climbed)) << "after " << EnumName(climbed);
        EXPECT_FALSE(OnAStep(duck)) << "the helper has fallen off";
        ASSERT_EQ(Steps(), 4u);
        EXPECT_EQ(Step(0), far) << "the new path starts where the last ended";
        EXPECT_EQ(koala->parentVessel, far);
    }
    // The total must still be 19 after four climbs. New steps made for each path and left behind
    // would raise it.
    EXPECT_EQ(stairs->object->Children().size(), 15u + 4) << "steps go back to the pool and are taken again";
}

TEST_F(MagicStairs, WhatStandsOnTheMiddleStepsFallsToTheFloorWhenSomeoneReachesTheFarLanding) {
    const Ref<Goods> koala = Find<Goods>("Kaola");
    Carry(koala, Step(0));
    LetItGrow();
    const Ref<Goods> duck = Spawn("common/toy", Find("MagicStairs")->XY() + Vec2(-1, -1.2f))->Get<Goods>();
    Bring("Mao", Step(1));
    Carry(duck, Step(2));
    ASSERT_EQ(duck->parentVessel, Step(2));
    const Ref<Goods> cat = Find<Goods>("Mao");
    ASSERT_EQ(cat->parentVessel, Step(1));

    // With three on the path, taking two off still keeps it.
    Carry(koala, Find("MagicStairs")->XY() + Vec2(2, -1.4f));
    Carry(duck, Find("MagicStairs")->XY() + Vec2(-1, -1.2f));
    LetItGrow();
    ASSERT_EQ(Steps(), 4u);
    Carry(duck, Step(2));

    const Way climbed = stairs->wayType;
    // The koala comes from the floor this time, so an arrival on the far landing counts even
    // without standing on the first step.
    Carry(koala, FarStep());
    WaitUntil([&] { return !OnAStep(cat) && !OnAStep(duck); }, 1);
    Wait(1);
    for (const Ref<Goods>& fallen : {cat, duck}) {
        EXPECT_FALSE(fallen->parentVessel) << fallen->object->name;
        EXPECT_NEAR(fallen->object->XY().y, Find("GroundLine")->XY().y, 1.2f)
            << fallen->object->name << " on the floor";
    }
    LetItGrow();
    ASSERT_EQ(Steps(), 4u);
    // The direction may be either of those that do not lead straight back: after AB, anything but
    // BA.
    EXPECT_NE(stairs->wayType, Sc_Stair::Reversed(climbed));
    EXPECT_EQ(koala->parentVessel, Step(0));
}

TEST_F(MagicStairs, AFifthOfASecondAfterTheArrivalThePathFoldsFromItsStartAndTheNextGrowsWhenItHasGone) {
    const Ref<Goods> koala = Find<Goods>("Kaola");
    const Ref<Goods> duck = Spawn("common/toy", Find("MagicStairs")->XY() + Vec2(-1, -1.2f))->Get<Goods>();
    Carry(koala, Step(0));
    LetItGrow();
    Carry(duck, Step(1));
    const Way climbed = stairs->wayType;

    Down(koala);
    Move(FarStep());
    bool arrived = false;
    // Registered before the finger lifts, so the arrival cannot be missed. It fires once, for the
    // koala only.
    FarStep()->onChildAddedFin.AddOnce(koala, [&] { arrived = true; });
    Up();
    WaitUntil([&] { return arrived; }, 2);
    const double reached = Time::Now();
    // Waits to a moment counted from the arrival, not for a length of time, so small overshoots do
    // not add up. Going from 0.15 to 0.35 waits about 0.2 s.
    const auto waitTill = [&](double seconds) { Wait(float(reached + seconds - Time::Now())); };

    waitTill(0.15);
    EXPECT_FALSE(OnAStep(duck)) << "what stood on the path falls at once";
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Step(i)->object->LocalScale().x, 1) << i << " still stands";
    // 0.15 s into its 0.4 s shrink, the first book eases in: 1 - 0.375^2.
    waitTill(0.35);
    EXPECT_NEAR(Step(0)->object->LocalScale().x, 0.86f, 0.04f);
    EXPECT_EQ(Step(1)->object->LocalScale().x, 1) << "the next waits its turn";
    EXPECT_EQ(FarStep()->object->LocalScale().x, 1) << "the far book never shrinks";
    // The book before the far one is gone at 0.2 + 2 x 0.2 + 0.4 s; only then does the next path grow.
    waitTill(0.95);
    EXPECT_EQ(stairs->wayType, climbed);
    // This book began to shrink at 0.6 s and is 0.35 s into its 0.4 s, so about 1 - 0.875^2 = 0.23
    // of its size is left.
    EXPECT_GT(Step(2)->object->LocalScale().x, 0);
    // Just past the 1.0 s at which the last shrinking book is gone, so the new direction must
    // already be set.
    waitTill(1.05);
    EXPECT_NE(stairs->wayType, climbed);
    EXPECT_EQ(koala->parentVessel, Step(0));
}

TEST_F(MagicStairs, NothingLandsOnTheStepsWhileAFinishedPathFoldsAway) {
    const Ref<Goods> koala = Find<Goods>("Kaola");
    const Vec2 floor = Find("MagicStairs")->XY() + Vec2(0, -1.2f);
    const Ref<Goods> duck = Spawn("common/toy", floor + Vec2(-1, 0))->Get<Goods>();
    const Ref<Goods> ball = Spawn("common/toy", floor + Vec2(1, 0))->Get<Goods>();
    const Ref<Goods> car = Spawn("common/toy", floor + Vec2(2, 0))->Get<Goods>();
    Carry(koala, Step(0));
    LetItGrow();
    Carry(duck, Step(1));

    // Three fingers: the koala reaches the far landing, and while the path waits to fold, a ball is let go over a
    // middle step and a car over the far landing.
    Down(ball, 1);
    // Fingers 1 and 2 hold the ball and the car one unit above their steps. Both must be in place
    // before the koala is let go, or the short time before the fold would be over.
    Move(Step(2)->object->XY() + Vec2(0, 1), kDragSeconds, 1);
    Down(car, 2);
    Move(FarStep()->object->XY() + Vec2(0, 1), kDragSeconds, 2);
    Down(koala, 0);
    Move(FarStep(), kDragSeconds, 0);
    bool arrived = false;
    FarStep()->onChildAddedFin.AddOnce(koala, [&] { arrived = true; });
    Up(0);
    WaitUntil([&] { return arrived; }, 2);
    // Let go only after the arrival was seen, so both toys fall towards steps that have just been
    // switched off.
    Up(1);
    Up(2);
    WaitFrames(3);
    EXPECT_FALSE(OnAStep(ball)) << "the steps are off at once";
    EXPECT_FALSE(OnAStep(car));
    EXPECT_FALSE(OnAStep(duck)) << "and what stood on them has fallen off";

    // The fold takes about 1 s, so the two waits together leave time for it and for the next path
    // to grow fully.
    Wait(2);
    LetItGrow();
    ASSERT_EQ(Steps(), 4u) << "one fold and one new path";
    EXPECT_EQ(koala->parentVessel, Step(0));
    // The steps were switched off for the fold, and each one, the reused far book included, must
    // take things again.
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Step(i)->this_Coll2D()->IsEnabled()) << i;
    // And the new path works as any other.
    const Ref<Goods> bear = Spawn("common/toy", floor + Vec2(-3, -0.6f))->Get<Goods>();
    // A middle step is tried because it is one of the newly grown ones, not the book the koala
    // stands on.
    Carry(bear, Step(2));
    EXPECT_EQ(bear->parentVessel, Step(2));
    EXPECT_TRUE(car->object->IsShown() && duck->object->IsShown());
}

}  // namespace
