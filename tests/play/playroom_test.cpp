/*
 * Plays the toys of HugeWorld, looking for state that has to be undone: a jack that goes back in,
 * an elephant that regains its size, skittles that stand up again. Each test acts, waits for the
 * movement to end and reads the rig, scale, angle or particles.
 */
#include "play/play_test.h"

#include "behaviours/small_toys.h"
#include "core/rooms/my_global.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"

namespace {

using Playroom = PlayTest;

TEST_F(Playroom, TheJackPopsOutAndGoesBackIn) {
    Enter("HugeWorld");
    Reveal("JackInTheBox");
    const auto rig = Find<Rig>("JackInTheBox");
    for (const bool out : {true, false}) {
        Tap("JackInTheBox");
        Wait(1.5f);
        // One comparison serves both rounds: the head must be more than 1 above the box after the
        // first tap and not after the second.
        EXPECT_EQ(rig->BonePosition("head").y > rig->object->XY().y + 1, out);
    }
}

TEST_F(Playroom, TheDollsHouseShrinksTheElephantUntilItIsTakenOut) {
    Enter("HugeWorld");
    Carry("Elephant", "Downstairs");
    Wait(1);
    EXPECT_FLOAT_EQ(Find("Elephant")->LocalScale().x, Find<ToysScale>("Elephant")->ToyScale);
    Down("Elephant");
    MoveBy({0, -1.5f});
    Up();
    Wait(1);
    EXPECT_FLOAT_EQ(Find("Elephant")->LocalScale().x, 1);
}

TEST_F(Playroom, OnlyThePuppyBringsOutTheKennelsHearts) {
    Enter("HugeWorld");
    const auto hearts = Find<Particles>("Kennel/Hearts");
    // The elephant goes first, since hearts already playing for the puppy would hide a wrong
    // start.
    Carry("Elephant", "Kennel");
    EXPECT_FALSE(hearts->IsPlaying());
    Carry("ToyPuppy", "Kennel");
    EXPECT_TRUE(hearts->IsPlaying());
}

TEST_F(Playroom, SkittlesStandAgainOnTheNextVisit) {
    Enter("HugeWorld");
    Reveal("Skittle");
    const Ref<Object> skittle = Find("Skittle");
    Tap(skittle);
    Wait(1);
    EXPECT_NE(skittle->Angle(), 0);
    Enter("Home");
    Enter("HugeWorld");
    // Looked up again, because the room has been left and entered since the first lookup.
    const auto skittles = Find("Skittles")->GetAllInChildren<Collider>();
    EXPECT_EQ(Count(skittles), 3);
    for (const auto& standing : skittles) EXPECT_EQ(standing->object->Angle(), 0);
}

TEST_F(Playroom, TheLanternKeepsItsLoopWhenDroppedAtTheRoomsEdge) {
    Enter("HugeWorld");
    const auto lantern = Find<Toy_CustomOriginPoint>("Lantern");
    const Vec3 loop = lantern->originPoint->LocalPosition();
    // One unit beyond the room's left limit, where letting go has to bring the lantern back
    // without shifting its loop.
    lantern->object->SetX(MyGlobal::Instance()->leftRange->XY().x - 1);
    lantern->HitVessel();
    Wait(1);
    EXPECT_EQ(lantern->originPoint->LocalPosition(), loop);
}

}  // namespace
