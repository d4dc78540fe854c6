/*
 * Plays through the puzzle, the stable with its horse, and the sun and moon by dragging tools from
 * the bar and carrying characters. Tool states link these places: a tool used at one of its two
 * targets also changes the other, so several tests act on one and check both. EnterWith prepares
 * the states and fetches the horse, and the helpers below work on that reference. Restarts check
 * that the results come back from the saved states without being played again.
 */
#include "areas/wonder_room/horse.h"
#include "areas/wonder_room/puzzle.h"
#include "areas/wonder_room/stable.h"
#include "areas/wonder_room/sun_and_moon.h"
#include "behaviours/cabinets.h"
#include "core/camera/scene_property.h"
#include "core/sound/sounds/content_only.h"
#include "core/sound/sounds/shared.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "play/play_test.h"
#include "quest/magic_tools.h"
#include "quest/tool_bar.h"

namespace {

/// The repair room's far end: the puzzle picture, the stable and its horse, the sun and moon, the door to the yard.
class StableEnd : public PlayTest {
protected:
    /// The tools are in the bar when the room comes up.
    void EnterWith(std::initializer_list<LToolsEnum> tools) {
        // Saved before the room is entered, because the room sets itself up from these states.
        for (const LToolsEnum tool : tools) SaveToolState(tool, LToolStatesEnum::IsUsing);
        Enter("WonderRoom");
        horse = Find("Stable/Horse");
    }

    /// Drags the tool's own entry out of the bar onto a target, as a child would.
    void DropTheToolOn(LToolsEnum tool, const std::string& target) {
        // Tapped only when the bar is closed, since the same button would shut an open one.
        if (!LToolsBar::Instance()->isOpen) Tap("OpenClose_Btn");
        Wait(0.5f);
        Reveal(target);
        for (const Ref<LToolItem>& entry : LToolsBar::Instance()->toolsInLBar) {
            if (entry->toolsEnum == tool) Drag(entry->object, target, 1.2f);
        }
        Wait(1.5f);
    }

    /// The horse, wherever it has been led.
    Ref<Object> horse;
    // These three go through the reference fetched by EnterWith, so they need it to have run. It
    // is not renewed by Restart, so a test that restarts has to find the horse again.
    Ref<Rig> HorseRig() { return horse->Get<Rig>(); }
    Ref<DG_Horse> Horse() { return horse->Get<DG_Horse>(); }
    Ref<Object> Saddle() { return horse->Child("Saddle"); }
};

TEST_F(StableEnd, ThePieceMakesThePictureWholeAndItGivesUpTheSunAppleByItself) {
    EnterWith({LToolsEnum::purple});
    EXPECT_TRUE(IsShown("Puzzle/Picture"));
    EXPECT_FALSE(IsShown("Puzzle/red")) << "the sun apple waits unseen";

    DropTheToolOn(LToolsEnum::purple, "Puzzle/Picture/Slot");
    EXPECT_EQ(ToolState(LToolsEnum::purple), LToolStatesEnum::WasUsed);
    EXPECT_TRUE(Heard(Sound::unlockFurniture));
    // The burst fills the screen wherever the picture hangs: at the view's middle, in front of the whole room.
    const Ref<Object> burst = Find("puzzle_win");
    ASSERT_TRUE(burst && burst->IsShown());
    EXPECT_EQ(burst->Position(), Vec3(MainCameraObject()->XY().x, 0, -6.5f));
    // Half a second after the win the picture is gone and the apple flies to the bar untouched.
    Wait(1);
    EXPECT_FALSE(IsShown("Puzzle/Picture"));
    EXPECT_EQ(ToolState(LToolsEnum::red), LToolStatesEnum::IsUsing);
    EXPECT_TRUE(Heard(Sound::collectLtool));
    Wait(3);
    // The purple piece has left the bar and the apple has arrived, so exactly one entry remains.
    EXPECT_EQ(LToolsBar::Instance()->toolsInLBar.size(), 1);

    Restart();
    Enter("WonderRoom");
    Reveal("Puzzle/Frame");
    EXPECT_FALSE(IsShown("Puzzle/Picture")) << "a whole picture stays gone";
    EXPECT_FALSE(IsShown("Puzzle/red"));
}

TEST_F(StableEnd, APieceUsedInItsTwinGateLeavesTheSunAppleInTheNicheToBeTapped) {
    EnterWith({});
    UseUpTool(LToolsEnum::purple);
    Wait(0.2f);
    EXPECT_FALSE(IsShown("Puzzle/Picture"));
    Reveal("Puzzle/red");
    Tap("Puzzle/red");
    EXPECT_EQ(ToolState(LToolsEnum::red), LToolStatesEnum::IsUsing);
}

TEST_F(StableEnd, SunAndMoonBringDownThePowderWhichGoesBackUpOnceTaken) {
    EnterWith({LToolsEnum::red, LToolsEnum::pink});
    // Taken from the component's own field, and kept because the basket is checked while hidden as
    // well as shown.
    const Ref<Object> basket = Find<WR_SunMoon>("SunMoon")->powderTf;
    EXPECT_FALSE(basket->IsShown());

    DropTheToolOn(LToolsEnum::red, "SunMoon/Sun");
    EXPECT_TRUE(IsShown("SunMoon/Sun/Unlocked"));
    EXPECT_FALSE(IsShown("SunMoon/Glow")) << "one of the two changes nothing";
    EXPECT_FALSE(basket->IsShown());
    EXPECT_TRUE(IsShown("Stable/StableDoor/Opened")) << "the horse's gate is the sun's twin";

    DropTheToolOn(LToolsEnum::pink, "SunMoon/Moon");
    EXPECT_TRUE(IsShown("SunMoon/Glow"));
    // ToUse means that the powder can be taken but is not in the bar yet; the tap on it below
    // moves it to IsUsing.
    EXPECT_EQ(ToolState(LToolsEnum::fuhuo), LToolStatesEnum::ToUse);
    Wait(2.5f);
    EXPECT_TRUE(basket->IsShown());
    EXPECT_NEAR(basket->Position().y, 2.12f, 0.01f) << "down to where it hangs";
    EXPECT_TRUE(IsShown("SunMoon/Basket/effect"));

    Tap("SunMoon/Basket/fuhuo");
    EXPECT_EQ(ToolState(LToolsEnum::fuhuo), LToolStatesEnum::IsUsing);
    EXPECT_FALSE(IsShown("SunMoon/Basket/effect"));
    Wait(1.5f);
    // Between its resting height of 2.12 and the point where it disappears: at 1.5 s it must be
    // moving, and a second later it must be hidden.
    EXPECT_GT(basket->Position().y, 2.5f) << "on its way up";
    Wait(1);
    EXPECT_FALSE(basket->IsShown());

    Restart();
    Enter("WonderRoom");
    Reveal("SunMoon");
    EXPECT_TRUE(IsShown("SunMoon/Glow"));
    EXPECT_TRUE(IsShown("SunMoon/Sun/Unlocked"));
    EXPECT_TRUE(IsShown("SunMoon/Moon/Unlocked"));
}

TEST_F(StableEnd, TheFedHorseStandsCanBeRiddenAndWalksAndStaysFreeAfterARestart) {
    EnterWith({LToolsEnum::red});
    EXPECT_TRUE(IsShown("Stable/Wish"));
    EXPECT_FALSE(horse->Get<Goods>()->canTouch) << "locked in";

    DropTheToolOn(LToolsEnum::red, "Stable/HorseMouth");
    EXPECT_EQ(ToolState(LToolsEnum::red), LToolStatesEnum::WasUsed);
    EXPECT_TRUE(Heard(Sound::openTreeDoor));
    EXPECT_TRUE(IsShown("Stable/StableDoor/Opened/guang"));
    EXPECT_TRUE(IsShown("SunMoon/Sun/Unlocked")) << "the sun's place takes its twin's look";
    Wait(1);
    EXPECT_FALSE(IsShown("Stable/Wish"));
    EXPECT_EQ(HorseRig()->Current(), "hd");
    EXPECT_TRUE(Horse()->isStandUp);

    // Led out of the stable, it takes a rider and walks.
    Carry(horse, Vec2{29.5f, -3.6f});
    Wait(1);
    // Being carried out must also detach the horse from the stable, not merely move it.
    EXPECT_FALSE(horse->IsUnder(Find("Stable")));
    Bring("Huli", Saddle());
    Wait(1);
    EXPECT_EQ(Find("Huli")->Parent(), Saddle());
    EXPECT_EQ(HorseRig()->Current(), "zoulu");
    const Vec2 seat = Saddle()->XY();
    Wait(0.2f);
    EXPECT_NE(Saddle()->XY(), seat) << "the saddle bobs along with the walk";

    Restart();
    // Empties the trace, so that only sounds made from here on can count as the door opening.
    TakeTrace();
    Enter("WonderRoom");
    Reveal("Stable");
    EXPECT_FALSE(Heard(Sound::openTreeDoor)) << "an open stable opens silently";
    EXPECT_TRUE(IsShown("Stable/StableDoor/Opened"));
    EXPECT_FALSE(IsShown("Stable/Wish"));
    EXPECT_TRUE(Find<Goods>("Stable/Horse")->canTouch);
}

TEST_F(StableEnd, ARiderOnTheHorseWhileItLiesDownOrStandsUpLeavesItTappable) {
    // With the apple already used, the stable is open from the start and the horse can be tapped
    // and ridden.
    SaveToolState(LToolsEnum::red, LToolStatesEnum::WasUsed);
    EnterWith({});
    Reveal(horse);
    // The order matters. The first tap finds the horse lying and gets it up with dunqi; the rider
    // then leaves it standing, so the second pass starts with dunxia.
    for (const char* change : {"dunqi", "dunxia"}) {
        SCOPED_TRACE(change);
        Tap(horse);
        // Early enough for the change to be still under way when the rider is brought.
        Wait(0.1f);
        ASSERT_EQ(HorseRig()->Current(), change);
        Bring("Huli", Saddle());
        Wait(0.5f);
        EXPECT_EQ(HorseRig()->Current(), "zoulu");
        // The rider cuts the change short. If taps came back only at the end of that clip, the
        // horse would stay deaf to them from here on.
        EXPECT_TRUE(Horse()->canClick);
        Carry("Huli", Vec2{29, -3.8f});
        Wait(0.5f);
        EXPECT_EQ(HorseRig()->Current(), "hd");
        EXPECT_TRUE(Horse()->canClick);
    }
    // A rider always leaves it standing, so the next tap lays it down.
    Tap(horse);
    Wait(0.1f);
    EXPECT_EQ(HorseRig()->Current(), "dunxia");
    Tap(horse);
    EXPECT_EQ(HorseRig()->Current(), "dunxia") << "a tap while it lies down is ignored";
    Wait(1.2f);
    EXPECT_EQ(HorseRig()->Current(), "dunxia_hd");
}

TEST_F(StableEnd, FoodMakesARainbowAndTheMouthTakesNoMoreUntilItHasGone) {
    EnterWith({});
    Reveal("Stable");
    const Ref<HorseMouth> mouth = Find<HorseMouth>("Stable/Horse/Mouth");
    Give("Carrot", "Stable/Horse/Mouth");
    Wait(0.3f);
    EXPECT_TRUE(Heard(Sound::eatFood2));
    EXPECT_TRUE(mouth->CaiHong->IsShown());
    // The disabled collider is what keeps further food out, so it has to stay off through the
    // growth and the five seconds after it.
    EXPECT_FALSE(mouth->this_Coll2D()->IsEnabled());
    Give("Apple", "Stable/Horse/Mouth");
    Wait(0.5f);
    EXPECT_FALSE(Find("Apple")->IsUnder(mouth->object)) << "the mouth is shut while the rainbow grows";
    EXPECT_TRUE(Within(4, [&] { return mouth->CaiHong->LocalScale().y > 0.999f; })) << "grown in four seconds";
    // The two waits stand on either side of the five seconds: at 4.8 s the rainbow is still there,
    // and at 5.2 s it has gone and the mouth takes food again.
    Wait(4.8f);
    EXPECT_TRUE(mouth->CaiHong->IsShown()) << "grown, it stays five seconds";
    EXPECT_FALSE(mouth->this_Coll2D()->IsEnabled());
    Wait(0.4f);
    EXPECT_FALSE(mouth->CaiHong->IsShown());
    EXPECT_TRUE(mouth->this_Coll2D()->IsEnabled());
}

TEST_F(StableEnd, TheGreenDoorLeadsToTheAnimalYard) {
    Enter("WonderRoom");
    Reveal("YardDoor");
    Tap("YardDoor");
    WaitForRoom("AnimalHospital");
}

TEST_F(StableEnd, ARiderLeftOnTheHorseIsStillRidingWhenTheChildComesBack) {
    EnterWith({});
    Reveal(Saddle());
    Bring("Mao", Saddle());
    Wait(1);
    // No restart here: the room is left and entered again within one session, and the rider must
    // keep both the seat and the walking horse.
    Enter("SelectRoom");
    Enter("WonderRoom");
    Wait(1);
    EXPECT_EQ(Find("Mao")->Parent(), Saddle());
    EXPECT_EQ(HorseRig()->Current(), Horse()->zou);
}

}  // namespace
