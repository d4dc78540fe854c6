/*
 * Plays toys and props from several rooms: miniatures, a watering can, a hoop, pegs, a pool, a
 * sandpit, a brush, fish, scales and a rail cart. PlayProps tests enter real rooms and find things
 * by name, while LooseProps and RailCart place single props in a bare room at known coordinates.
 * Each test moves things as a finger would, waits for them to settle, then reads the vessel,
 * position, angle or sound that results.
 */
#include "behaviours/fish.h"
#include "behaviours/miniatures.h"
#include "behaviours/rail_cart.h"
#include "core/sound/sounds/handling.h"
#include "core/sound/sounds/shared.h"
#include "engine/particles/particles.h"
#include "interaction/food/cup.h"
#include "interaction/food/pouring.h"
#include "interaction/vessels/water.h"
#include "play/bare_room.h"

namespace {

using PlayProps = PlayTest;

// An item is wet while its sprite's look holds a water value. The tests use this for things in the
// sand as well as in the pool.
bool IsWet(Ref<Component> item) {
    return item->Get<SpriteRenderer>()->look.water.has_value();
}

TEST_F(PlayProps, MiniaturesStayInTheirHouseSitAndEat) {
    Enter("MiniWorld");
    Reveal("ToyTable");
    const auto mouse = Find<Goods>("ToyMouse");
    const Rect house = Find("ToyTable")->Get<SpriteRenderer>()->Bounds();

    // At takes fractions of the box, so a height of 1.2 lies a fifth of the house's height above
    // its top, and the mouse has to drop in from there.
    Drag(mouse, house.At({0.5f, 1.2f}));
    Wait(1);
    EXPECT_EQ(mouse->parentVessel->Name(), "Upstairs");
    Drag(mouse, "ToyTable/Chute");
    Wait(1.5f);
    EXPECT_EQ(mouse->parentVessel->Name(), "Downstairs");
    Drag(mouse, "ToyChair");
    Wait(1);
    EXPECT_EQ(mouse->parentVessel->Name(), "ToyChair");

    const auto ate = [&] { return Heard(Sound::eatFood1) || Heard(Sound::eatFood2); };
    // The carrot comes first because sounds add up: once the cupcake has been eaten, a check for
    // silence could no longer pass.
    Drag("ToyCarrot", Find("ToyFrog/Mouth")->XY() - Vec2(0.2f, 0.5f));
    Wait(1);
    EXPECT_FALSE(ate()) << "the frog does not like carrots";
    Drag("ToyCupcake", mouse);
    Wait(2.5f);
    EXPECT_TRUE(ate());
    EXPECT_EQ(Find<Goods>("ToyCupcake")->parentVessel->Name(), "Downstairs");
}

TEST_F(PlayProps, AMiniatureDrinksFromACup) {
    Enter("MiniWorld");
    Reveal("ToyTable");
    const auto cup = Spawn("common/cup", Find("ToyTable")->XY() - Vec2(0, 1.5f))->Get<Cup>();
    cup->ChangeCupState("juice");
    Drag(cup, "ToyMouse");
    EXPECT_TRUE(cup->isEmpty);
    EXPECT_TRUE(Heard(Sound::drink));
}

using LooseProps = BareRoomTest;

TEST_F(LooseProps, AMiniatureThatCameFromNowhereFallsToTheFloor) {
    const auto figure = Place<Goods>("toy_table/figure", {-3, -4});
    Wait(1);
    // Picked up and let go on the spot, with no earlier vessel that it could go back to.
    Down(figure);
    Up();
    Wait(1);
    EXPECT_FALSE(figure->parentVessel);
    EXPECT_NEAR(figure->object->XY().y, -4, 0.01);
    // Depth follows the height on the floor, so the two must be exactly equal.
    EXPECT_EQ(figure->object->Position().z, figure->object->XY().y);
}

TEST_F(LooseProps, TheWateringCanTiltsAndWatersOnlyWhatStaysUnderIt) {
    const auto can = Place<Topple>("yard/watering_can", {4, -4});
    const auto flower = Place<FoodTitle>("common/food", {-3, -4});
    // The type is changed while the component is off, so that it is switched on with flower
    // already set.
    flower->SetEnabled(false);
    flower->foodType = FoodEnum::flower;
    flower->SetEnabled(true);
    int waterings = 0;
    can->onHitIn.Add(can, [&] { ++waterings; });

    Down(can);
    Move(Vec2(4, -3));
    // The can sweeps over the flower at x -3 within 0.4 seconds, too briefly to water it.
    Move(Vec2(-6, -3), 0.4f);
    EXPECT_EQ(waterings, 0);
    EXPECT_NEAR(can->dragRotateTf->LocalAngle(), can->DragRotate_Z, 0.1);

    // The can stops 1.7 to the right of the flower, not straight above it, and is held there for
    // more than a second.
    Move(Vec2(-1.3f, -3), 0.1f);
    Wait(1.1f);
    Up();
    // Counted after the finger is lifted, so that any watering in the next 1.5 seconds would show
    // as a difference.
    const int whileHeld = waterings;
    Wait(1.5f);
    EXPECT_GT(whileHeld, 0);
    EXPECT_EQ(waterings, whileHeld);
}

TEST_F(PlayProps, TheHoopDropsTheBallInTheBasketAndPegsTakeTheirToysBack) {
    Enter("MiniWorld");
    Carry("HoopBall", "Hoop/Net");
    Wait(1.5f);
    EXPECT_EQ(Find<Goods>("HoopBall")->parentVessel->Name(), "Basket");

    Reveal("BubbleWand");
    const auto bubbles = Find<Particles>("BubbleWand");
    EXPECT_TRUE(bubbles->live.empty());
    Down("BubbleWand");
    MoveBy({0, -2});
    EXPECT_FALSE(bubbles->live.empty());
    // The wand goes to the tambourine's peg and the tambourine later to the wand's, so each is
    // held by a peg that is not its own.
    Move("TambourinePeg");
    Up();
    // The wait also lets the bubbles already in the air run out, since live must be empty below.
    Wait(2.5f);
    EXPECT_NEAR(Distance(Find("BubbleWand/originPoint")->XY(), Find("TambourinePeg")->XY()), 0, 0.01);
    EXPECT_TRUE(bubbles->live.empty());

    Carry("Tambourine", "WandPeg");
    Wait(1);
    EXPECT_NEAR(Find("Tambourine")->Angle(), Find("WandPeg/Point")->Angle(), 0.01);
}

TEST_F(PlayProps, ThingsBobInThePoolRideOnFloatsAndAreDugOutOfTheSand) {
    Enter("AnimalHospital");
    const auto shell = Find<Goods>("Sandpit/Shell");
    // The shell starts out buried, and the sand uses the same water look.
    EXPECT_TRUE(IsWet(shell));
    Carry(shell, Find("Sandpit")->XY() - Vec2(0, 0.8f));
    Wait(1);
    EXPECT_FALSE(IsWet(shell));

    Carry(shell, Find("Pool")->XY() + Vec2(0.9f, 3));
    Wait(1);
    EXPECT_TRUE(Heard(Sound::inWater));
    EXPECT_TRUE(IsWet(shell));
    const float before = shell->object->XY().y;
    Wait(0.4f);
    // Two heights taken 0.4 seconds apart have to differ, as a shell at rest would also look wet.
    EXPECT_GT(std::abs(shell->object->XY().y - before), 0.01f);

    Carry("RubberDuck", "Raft/Deck");
    Wait(1);
    // Found by its path under the deck, which shows that the duck now belongs to the raft. The
    // handle is kept for the check after the raft has moved.
    const auto duck = Find<Goods>("Raft/Deck/RubberDuck");
    EXPECT_TRUE(IsWet(duck));
    // Only the raft is carried. The duck has to lose its water look along with the thing it rides
    // on.
    Carry("Water/Raft", Find("Pool")->XY() - Vec2(0, 0.9f));
    Wait(1);
    EXPECT_FALSE(IsWet(duck));
}

TEST_F(PlayProps, TheTeddySwingsAndTheBrushFluffsIt) {
    Enter("AnimalHospital");
    Reveal("SwingTeddy");
    const Ref<Object> teddy = Find("SwingTeddy");
    const float swungTo = teddy->XY().x;
    WaitUntil([&] { return std::abs(teddy->XY().x - swungTo) > 0.2f; }, 3);

    const auto brush = Spawn("yard/brush", teddy->XY() + Vec2(2, 1));
    Down(brush);
    // Moved through empty air first, to show that holding and moving the brush is not enough to
    // make it work.
    MoveBy({0, 0.5f});
    EXPECT_FALSE(brush->GetInChildren<Particles>()->IsEmitting());
    EXPECT_FALSE(Heard(Sound::shuaYa));
    Move(teddy);
    EXPECT_TRUE(brush->GetInChildren<Particles>()->IsEmitting());
    EXPECT_TRUE(Heard(Sound::shuaYa));
    Up();
    EXPECT_FALSE(brush->GetInChildren<Particles>()->IsEmitting());
}

TEST_F(PlayProps, AFishLiftedOutSwimsBackIntoItsTank) {
    Enter("Home");
    Reveal("Aquarium");
    const Rect tank = Find("Aquarium")->Get<SpriteRenderer>()->Bounds();
    const auto fish = Find<FishMove1>("Clownfish");
    Drag(fish, tank.At({0.5f, 1.3f}));
    EXPECT_FALSE(tank.Contains(fish->object->XY()));
    Wait(5);
    EXPECT_TRUE(tank.Contains(fish->object->XY()));
    // The sign is left out, because a fish facing the other way is mirrored by a negative scale.
    EXPECT_NEAR(std::abs(fish->object->LocalScale().x), 1, 0.01);

    const Ref<FishMoveRange> water = fish->fishMoveRange;
    // With both corners on one object the box has no size, so no point in it can serve and the
    // first of the range points has to be returned.
    water->lRangePoint = water->rRangePoint = Find("Aquarium");
    EXPECT_EQ(water->GetNextPoint_World(), water->range_Tfs[0]->XY()) << "a box that misses the area";
}

TEST_F(PlayProps, TheScalesTipAsFarAsTheirStopAndThePanStaysLevel) {
    Enter("Home");
    Reveal("Scales");
    const Ref<Object> arm = Find("Scales/Arm");
    // Seen from the arm's middle, the finger goes from 0 degrees to about 76, as it ends 2 up and
    // 0.5 across. The arm has to stop at 25.
    Drag(arm->XY() + Vec2(1.2f, 0), arm->XY() + Vec2(0.5f, 2));
    EXPECT_NEAR(arm->Angle(), 25, 0.01);
    // DeltaAngle counts across the full turn, so an angle of 359.995 is only 0.005 away from
    // level.
    EXPECT_NEAR(DeltaAngle(0, Find("Arm/Pan")->Angle()), 0, 0.01);
}

using RailCart = BareRoomTest;

TEST_F(RailCart, KeepsToItsRailsAndTakesItsLoadAlong) {
    const auto cart = Place<KuangChe>("rail_cart/rail_cart", {0, -3});
    const auto toy = Place<Goods>("common/toy", {-6, -4});
    DropAt(toy, cart->object->XY() + Vec2(0, 3));
    Wait(1.5f);

    // The pull ends above the rails as well as to the side. The cart has to stand exactly at its
    // right end, so none of the finger's height may reach it.
    Drag(cart->object->XY() + Vec2(-0.9f, 0.5f), Vec2(6, 2));
    EXPECT_EQ(cart->object->XY(), cart->right_Tf->XY());
    EXPECT_NEAR(toy->object->XY().x, cart->object->XY().x, 0.05);
    EXPECT_NE(Find("Cart/WheelR")->Angle(), 0);
    EXPECT_TRUE(Heard(cart->moveSound));
}

}  // namespace
