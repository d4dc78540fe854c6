/*
 * Drives the home kitchen with a simulated finger and checks the soup pot, its ladle and the
 * invisibility potion. The fixture enters the scene before the test body runs, and its getters
 * look objects up by name at each call. Feeding and dipping are both done by moving the held ladle
 * until its bowl is over a mouth or the soup, so those tests first place Mao beside the pot. Waits
 * are part of what is tested: several checks hold only between two moments.
 */
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "hospital/psychiatry/soup_pot.h"
#include "interaction/food/cup.h"
#include "play/play_test.h"
#include "quest/home/invisibility_potion.h"
#include "quest/home/soup_spoon.h"

namespace {

const Color kTomato = Color::Hex(0xff6f5e);

class MagicKitchen : public PlayTest {
protected:
    MagicKitchen() {
        Enter("Home");
        Reveal("SoupPot");
    }

    Ref<Ho_Spoon> Ladle() const { return Find<Ho_Spoon>("Ladle"); }
    Ref<ColorSoupVessel> Pot() const { return Find<ColorSoupVessel>("SoupPot"); }
    // The flag and the soup picture must agree. A ladle marked full whose soup is hidden does not
    // count as full.
    bool LadleFull() const { return !Ladle()->isEmpty && Ladle()->SoupSR()->object->IsActive(); }

    /// Carries the held ladle until its bowl is at `point`.
    void BowlTo(Vec2 point) {
        // The first move also lifts it to the finger, so a second one puts it right.
        for (int i = 0; i < 2; ++i) {
            // The finger moves by the gap between the bowl and the point, not to the point itself,
            // because the bowl is not where the finger holds the ladle.
            MoveBy(point - Ladle()->ToHitColl2D()->Bounds().Center());
            WaitFrames(2);
        }
    }
    Vec2 Mouth() const { return Find("Mao/Mouth")->XY(); }
    Vec2 Soup() const { return Pot()->soup_SR->object->XY(); }
};

TEST_F(MagicKitchen, TheLadleInItsRestIsFullAndTakesTheColourOfAFoodDroppedInThePot) {
    EXPECT_TRUE(LadleFull());
    EXPECT_EQ(Ladle()->SoupSR()->color, Color::White());

    const Vec2 home = Find("SoupTomato")->XY();
    Drag("SoupTomato", "SoupPot");
    // One frame is enough for the ladle but too short for the pot, and that difference is what the
    // next two checks show.
    WaitFrames(1);
    EXPECT_EQ(Ladle()->SoupSR()->color, kTomato) << "at the end of the frame of the drop";
    EXPECT_EQ(Pot()->soup_SR->color, Color::White()) << "the pot turns in its own time";
    Wait(1.4f);
    EXPECT_EQ(Pot()->soup_SR->color, kTomato);
    EXPECT_EQ(Pot()->hotSmokePart->startColor, kTomato);
    Wait(3);
    EXPECT_NEAR(Distance(Find("SoupTomato")->XY(), home), 0, 0.05f) << "the tomato is back on its table";
    EXPECT_TRUE(Pot()->Contents().empty());

    // A food without a colour of its own sinks away and leaves the soup as it was.
    const Ref<Object> apple = Spawn("common/food", Find("SoupPot")->XY() + Vec2(-3, -1.5f));
    WaitFrames(2);
    Drag(apple->Path(), "SoupPot");
    Wait(1.4f);
    EXPECT_EQ(Pot()->soupColor, kTomato);
    EXPECT_EQ(Pot()->soup_SR->color, kTomato);
    // The tiny scale proves the apple really sank, so the unchanged colour is not just a drop that
    // missed.
    EXPECT_LT(apple->LocalScale().x, 0.05f);
}

TEST_F(MagicKitchen, AFullLadleFeedsOnceAndDipsOnlyWhileHeldAfterAPickUpOfItEmpty) {
    Bring("Mao", Find("SoupPot")->XY() + Vec2(3.6f, -0.7f));
    Wait(1);
    const auto feed = [this] {
        BowlTo(Mouth());
        Wait(0.3f);
    };
    const auto dip = [this] {
        BowlTo(Soup());
        Wait(0.5f);
    };
    const auto putDown = [this] {
        BowlTo(Soup() + Vec2(0, -3.5f));
        Up();
        Wait(1);
    };

    Down("Ladle");
    feed();
    EXPECT_TRUE(Heard("drink"));
    EXPECT_TRUE(Ladle()->isEmpty);
    EXPECT_FALSE(Ladle()->SoupSR()->object->IsActive());
    // Clears the sounds heard so far. Without it the first drink would still be found by the check
    // below.
    TakeTrace();
    Wait(0.5f);
    EXPECT_FALSE(Heard("drink")) << "an empty ladle feeds nobody";
    dip();
    EXPECT_TRUE(LadleFull()) << "a ladle that never dipped starts dipping when it is emptied";
    feed();
    dip();
    EXPECT_TRUE(LadleFull()) << "and goes on dipping while it is held";
    feed();
    putDown();

    Down("Ladle");
    dip();
    EXPECT_TRUE(LadleFull()) << "picked up empty, it dips";
    putDown();
    // The ladle is full here from the dip before, so this pick-up begins full, unlike the one
    // above.
    Down("Ladle");
    feed();
    dip();
    EXPECT_TRUE(Ladle()->isEmpty) << "picked up full, once it has dipped, it dips again only from its next pick-up";
    putDown();
    Down("Ladle");
    dip();
    EXPECT_TRUE(LadleFull());
    Up();
}

TEST_F(MagicKitchen, LaidInItsRestAnEmptyLadleFillsAtOnceAndAGlassThereIsJustPushedOut) {
    Bring("Mao", Find("SoupPot")->XY() + Vec2(3.6f, -0.7f));
    Wait(1);
    Down("Ladle");
    BowlTo(Mouth());
    Wait(0.3f);
    ASSERT_TRUE(Ladle()->isEmpty);
    Up();
    Wait(1);

    // Anything else laid there just lies there, and the ladle still has its place.
    const Ref<Object> glass = Spawn("psychiatry/juice_glass", Find("SoupPot")->XY() + Vec2(-3, -1.5f));
    WaitFrames(2);
    Drag(glass->Path(), "LadleRest");
    Wait(1);
    ASSERT_EQ(glass->Get<Goods>()->parentVessel, Find<Vessel>("LadleRest"));
    EXPECT_TRUE(glass->Get<Cup>()->isEmpty);

    Drag("Ladle", "LadleRest");
    // A single frame shows that the rest fills the ladle at once. The glass is given a further
    // second to leave.
    WaitFrames(1);
    EXPECT_EQ(Ladle()->parentVessel, Find<Vessel>("LadleRest"));
    EXPECT_TRUE(LadleFull());
    Wait(1);
    EXPECT_NE(glass->Get<Goods>()->parentVessel, Find<Vessel>("LadleRest")) << "the glass made room";
}

TEST_F(MagicKitchen, ThePotionHidesTheDrinkersHeadAndLimbsForThreeSeconds) {
    Bring("Mao", Find("SoupPot")->XY() + Vec2(-1.6f, -1.2f));
    Wait(1);
    const Ref<Object> mao = Find("Mao");
    const auto seen = [&] {
        // The head is judged by its rig being active, the five limbs by their renderers. Hidden
        // objects are included because the rig must still be found once it is switched off.
        std::vector<bool> parts = {mao->Child("Head")->GetInChildren<Rig>(Hidden::Include)->object->IsActive()};
        for (const char* limb : {"Body", "LArm/arm_l", "RArm/arm_r", "LLeg/leg_l", "RLeg/leg_r"})
            parts.push_back(mao->Child(limb)->Get<SpriteRenderer>()->IsEnabled());
        return parts;
    };
    const std::vector<bool> all(6, true), none(6, false);
    const auto shimmer = [&] { return mao->Child("UnseenShimmer"); };

    Give("InvisibilityPotion", "Mao/Mouth");
    // The two short waits bracket the moment of vanishing: still seen at 0.4 s, gone at 0.6 s.
    Wait(0.4f);
    EXPECT_EQ(seen(), all);
    Wait(0.2f);
    EXPECT_EQ(seen(), none);
    ASSERT_TRUE(shimmer());
    EXPECT_TRUE(shimmer()->IsActive());
    EXPECT_TRUE(mao->Child("Body/CBody")->Get<SpriteRenderer>()->IsEnabled()) << "what it wears stays in sight";
    EXPECT_TRUE(Find("ChangeClothes")->IsActive()) << "a puff";

    Wait(3);
    EXPECT_EQ(seen(), all);
    EXPECT_TRUE(shimmer()->IsActive());
    EXPECT_FALSE(shimmer()->GetInChildren<Particles>()->IsEmitting()) << "the shimmer dies away";
    // The waits now add up to 0.4 + 0.2 + 3 + 4 = 7.6 s, just past the moment the shimmer is put
    // away.
    Wait(4);
    EXPECT_FALSE(shimmer()->IsActive()) << "and is put away at 7.5 s";
}

}  // namespace
