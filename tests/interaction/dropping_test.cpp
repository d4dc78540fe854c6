/*
 * Lets toys go over floors, shelves, seats, bins, pools and conveyors, and checks where each comes
 * to rest and which vessel then counts it. The tests place their objects, drop or drag a toy, wait
 * for its fall to end, and compare its position with the vessel's contents and item count. Those
 * two must agree after a toy is pushed out, trashed, destroyed or regrown. The last test repeats
 * the drop over a grid of points in each listed room and demands that the toy can be picked up
 * again.
 */
#include "core/camera/scene_property.h"
#include "core/sound/sounds/handling.h"
#include "engine/graphics/camera.h"
#include "hospital/robot/robot.h"
#include "interaction/hit_sth.h"
#include "interaction/vessels/bin.h"
#include "interaction/vessels/conveyors.h"
#include "interaction/vessels/water.h"
#include "play/bare_room.h"

namespace {

using Dropping = BareRoomTest;

TEST_F(Dropping, AToyLetGoHighUpBouncesOnTheFloor) {
    const auto toy = Place<Goods>("common/toy", {0, -4});
    bool thudded = false;
    toy->OnFallDown.Add(toy, [&] { thudded = true; });
    DropAt(toy, {2, 2});

    // The order of the two waits matters: the toy starts high, so the second condition would
    // already hold before the fall. Only after the toy has come within 0.25 of the floor does a
    // height above 0.8 prove a bounce.
    WaitUntil([&] { return toy->object->XY().y < kFloorY + 0.25f; }, 1);
    WaitUntil([&] { return toy->object->XY().y > kFloorY + 0.8f; }, 1);
    Wait(1);
    EXPECT_TRUE(thudded);
    // The whole position is compared, so the depth must also come to rest equal to the floor's
    // height and not just x and y.
    EXPECT_NEAR((toy->object->Position() - Vec3(2, kFloorY, kFloorY)).Length(), 0, 0.05);
}

TEST_F(Dropping, AShelfCatchesWhatFallsButASeatTakesOnlyWhatIsPutIn) {
    const auto toy = Place<Goods>("common/toy", {0, -4});
    const auto shelf = Place<Vessel>("common/shelf", {-4, 0}), seat = Place<Vessel>("common/seat", {4, -2.8f});

    // Let go near the left end of a shelf centred on x = -4, the toy has to land with its left
    // edge no more than 0.05 beyond the first landing point.
    DropAt(toy, {-5.4f, 3});
    Wait(1.5f);
    EXPECT_EQ(toy->parentVessel, shelf);
    EXPECT_NEAR(toy->object->XY().y, 0, 0.01);
    EXPECT_GE(toy->Bounds().min.x, shelf->LandingPoints()[0].x - 0.05f) << "it overhangs the end";

    // The toy falls past the seat from y = 3, nearly six units above it, and ends with no parent.
    // Leaving the shelf must also bring the shelf's count back to 0.
    DropAt(toy, {4, 3});
    Wait(1.5f);
    EXPECT_FALSE(toy->parentVessel);
    EXPECT_EQ(shelf->itemCount, 0);

    // From here the toy is only 1.3 above the seat, which counts as putting it in.
    DropAt(toy, {4, -1.5f});
    Wait(1);
    EXPECT_EQ(toy->parentVessel, seat);
}

TEST_F(Dropping, TheBinOpensSwallowsAndTheToyRegrowsAtItsPlace) {
    const auto toy = Place<Goods>("common/toy", {-4, -4});
    const auto bin = Place<Trash>("common/bin", {3, -2.9f});
    // The lid's closed height is read before anything moves, because both later checks are
    // relative to it.
    const float shut = bin->gaizi->XY().y;
    Down(toy);
    // The toy is held over the bin without being released, so the lid has to rise for the hovering
    // toy alone.
    Move(bin);
    Wait(0.3f);
    EXPECT_GT(bin->gaizi->XY().y, shut + 0.25f);

    Up();
    Wait(1.2f);
    EXPECT_TRUE(Heard(Sound::PutInTrash));
    // The swallowed toy is shrunk to zero scale and not destroyed, so the same reference can be
    // checked again once it has regrown. By now the bin must no longer count it.
    EXPECT_EQ(toy->object->LocalScale().x, 0);
    EXPECT_EQ(bin->itemCount, 0);

    Wait(1.6f);
    EXPECT_EQ(toy->object->XY(), Vec2(-4, -4));
    EXPECT_EQ(toy->object->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(bin->gaizi->XY().y, shut);
}

TEST_F(Dropping, AFullTargetPushesOutItsOldestItemWhateverElseHangsUnderIt) {
    const auto first = Place<Goods>("common/toy", {-4, -4}), second = Place<Goods>("common/toy", {-2, -4});
    const auto seat = Place<Vessel>("common/seat", {3, -2.8f});
    Drag(first, seat);
    Wait(1);
    // This puts a child that is no item under the seat, between the arrival of the first toy and
    // the second. Eviction has to go by the items held, whatever other children the seat's object
    // has.
    Object::Create("Sparkles", seat->object);
    Drag(second, seat);
    Wait(1.5f);
    EXPECT_EQ(seat->Contents(), std::vector{second});
    EXPECT_NEAR(first->object->XY().y, kFloorY, 0.01);

    // With overriding off, the full seat must refuse the newcomer and keep what it holds, where a
    // moment ago it pushed its oldest item out.
    seat->canOverride = false;
    DropAt(first, {3, -1});
    EXPECT_EQ(seat->Contents(), std::vector{second});

    // No time passes before the check, so trashing must free the place at once. Since overriding
    // is still off, the seat can accept the first toy only if it counts itself as empty.
    second->onInTrash();
    EXPECT_TRUE(seat->CanInVessel(first)) << "what has respawned elsewhere still takes up the seat";
}

TEST_F(Dropping, AnItemDestroyedInsideATargetFreesItsPlace) {
    const auto first = Place<Goods>("common/toy", {-4, -4}), second = Place<Goods>("common/toy", {-2, -4});
    const auto seat = Place<Vessel>("common/seat", {3, -2.8f});
    // With overriding on, the second toy could get in by pushing out a stale entry. Turning it off
    // means that it gets in only if the destroyed toy's place was really given back.
    seat->canOverride = false;
    Drag(first, seat);
    Wait(1);
    // As the pool's clean-up does with what was put away inside a target.
    first->object->SetActive(false);
    first->object->Destroy();
    WaitFrames(1);
    EXPECT_EQ(seat->itemCount, 0);
    Drag(second, seat);
    Wait(1);
    EXPECT_EQ(seat->Contents(), std::vector{second});
}

TEST_F(Dropping, AToyThatRegrowsOnASeatTakenMeanwhileLeavesItToItsNewOccupant) {
    const auto seat = Place<Vessel>("common/seat", {3, -2.8f});
    // Creating the toy as a child of the seat makes the seat its home, the place to which it later
    // regrows.
    const auto owner = Instantiate(Template::Load("common/shelved_toy"), {3, -1, 0}, seat->object)->Get<Goods>();
    const auto guest = Place<Goods>("common/toy", {-2, -4});
    ASSERT_EQ(seat->Contents(), std::vector{owner});

    DropAt(owner, {-5, 0});
    Drag(guest, seat);
    Wait(1.5f);
    // Overriding goes off only after the guest is seated, so the returning owner finds its home
    // full and may not push the guest out.
    seat->canOverride = false;
    owner->onInTrash();
    Wait(2);
    EXPECT_EQ(seat->Contents(), std::vector{guest});
    EXPECT_EQ(seat->itemCount, 1);

    int leavings = 0;
    // The owner regrew at the seat without being held by it. Picking it up again must therefore
    // raise no removal event, and the guest must stay counted.
    seat->onChildRemoved.Add(seat, [&](Ref<Goods>) { ++leavings; });
    DropAt(owner, {-5, 0});
    Wait(1.5f);
    EXPECT_EQ(leavings, 0) << "the seat saw a toy get up that it never held";
    EXPECT_EQ(seat->Contents(), std::vector{guest});
}

TEST_F(Dropping, ALandingAreaHoldsAnItemWhereverItIsLetGo) {
    const auto toy = Place<Goods>("common/toy", {-6, -4});
    const auto sand = Place<Vessel>("yard/sandpit", {0, 0});
    sand->ObjInVessel = false;
    // Each case pairs the point of release with the expected resting point. Inside the area the
    // point is kept; outside, each axis is clamped by itself, x to at most 2.65 and y to between
    // 0.52 and 1.2. So {9, 0.4} becomes {2.65, 0.52}, and {0, 4} becomes {0, 1.2}.
    const struct {
        Vec2 drop, rest;
    } cases[] = {{{0, 0.8f}, {0, 0.8f}}, {{0, 4}, {0, 1.2f}}, {{0, -1}, {0, 0.52f}}, {{9, 0.4f}, {2.65f, 0.52f}}};
    for (const auto& [drop, rest] : cases) {
        EXPECT_NEAR(Distance(sand->GetEndPosInVessel(toy, {drop, 0}).xy(), rest), 0, 0.02) << drop.x << ", " << drop.y;
    }
    // At the left end of the area and far beyond either end, the height found must still be that
    // of the lower edge, 0.52.
    for (const float x : {-2.65f, -9.f, 9.f}) EXPECT_NEAR(HitSth::GreaterThan2Point({x, 0.5f, 0}, sand), 0.52, 0.01);
}

TEST_F(Dropping, AConveyorCarriesAnItemToEitherEnd) {
    const auto toy = Place<Goods>("common/toy", {-6, -4});
    const auto slide = Place<ConveyorVessel>("playground/slide", {0, -2.9f});
    slide->Mytitle = _MyTitleEnum::rock;
    int rides = 0;
    // Counts finished rides, so that the two drops must give exactly two events, one for each
    // direction.
    slide->onMoveFinished.Add(slide, [&] { ++rides; });

    DropAt(toy, {0, -1});
    Wait(2);
    EXPECT_EQ(toy->object->XY(), slide->LandingPoints().back());

    // The first ride ended at the last landing point. Turned to the left, the same drop must end
    // at the first one.
    slide->direction = ConveyorVessel::Direction::left;
    DropAt(toy, {0, -1});
    Wait(2);
    EXPECT_EQ(toy->object->XY(), slide->LandingPoints().front());
    EXPECT_EQ(rides, 2);
}

// A switch that reports its water as shut, for the one pool it is added beside.
struct Plug : Component, IWaterSwitch {
    bool IsWaterOpen() const override { return false; }
};

TEST_F(Dropping, OnlyAPoolsOwnSwitchKeepsItDry) {
    const auto full = Place<WaterVessel>("yard/pool", {-4.5f, -3}),
               drained = Place<WaterVessel>("yard/pool", {4.5f, -3});
    // Only the second pool's parent gets the switch. The first pool stands in the same room and
    // must stay wet, so a switch found just anywhere in the room must not count.
    drained->Parent()->Add<Plug>();
    const auto toy = Place<Goods>("common/toy", {0, 2});

    DropAt(toy, {-4.5f, 1});
    Wait(1);
    EXPECT_EQ(toy->parentVessel, full);
    EXPECT_TRUE(toy->Get<SpriteRenderer>()->look.water);

    // The toy goes straight from the full pool to the dry one with its wet look still on, so the
    // last check also shows that the look is taken off and not merely left unset.
    toy->OutVessel(true);
    drained->InVessel(toy);
    EXPECT_FALSE(toy->Get<SpriteRenderer>()->look.water);
}

// One place to test: a room and, where the room has several, its floor. The default of -1 stands
// for no particular floor, and the test names leave it out.
struct Storey {
    std::string room;
    int floor = -1;
};

class NothingGetsLost : public PlayTest, public testing::WithParamInterface<Storey> {};

TEST_P(NothingGetsLost, WhereverAToyIsLetGoItCanBePickedUpAgain) {
    Enter(GetParam().room, GetParam().floor);
    const Ref<MyGlobal> global = MyGlobal::Instance();
    const Vec2 left = global->leftRange->XY(), right = global->rightDownRange->XY();
    const float halfView = Camera::Main()->View().Width() / 2;
    const auto toy = Spawn("common/toy", {MainCameraObject()->XY().x, right.y + 0.3f})->Get<Goods>();
    std::erase(toy->hitTitles, _MyTitleEnum::trash);
    toy->hitCharaTitles.clear();
    const Vec3 storey = global->rightDownRange->Parent()->Position();
    ASSERT_EQ(storey.z, storey.y) << "dropped things would sort wrongly";
    // A robot wanders wherever chance takes it, and a press on the toy that also met its arrow would open its panel
    // over the floor.
    for (const Ref<JiQiRen>& robot : Scene::FindAll<JiQiRen>()) robot->object->SetActive(false);
    // What the room hands out as the toy lands (a bottle from the cauldron) may fall on top of it, and a child would
    // push that aside: only those, never what stood in the room before, are cleared away.
    const std::vector<Ref<Goods>> standing = Scene::FindAll<Goods>();
    // Switches off an item only if it is not the toy, was not in the room at the start, and
    // overlaps the toy's bounds now. Furnishings that block the toy therefore still fail the test.
    const auto clearNewcomersOver = [&] {
        for (const Ref<Goods>& other : Scene::FindAll<Goods>()) {
            if (other != toy && !Contains(standing, other) && other->Bounds().Overlaps(toy->Bounds())) {
                other->object->SetActive(false);
            }
        }
    };

    // The loop runs one step past the right edge and the place is clamped to it, so the edge
    // itself is always tried. With edges at 0 and 5, x takes 0.2, 1.5, 2.8, 4.1 and 5.4, and the
    // last is used as 5.
    for (float x = left.x + 0.2f; x < right.x + 1.3f; x += 1.3f) {
        for (const float height : {-0.6f, 2.f, 4.f, 6.5f, 9.8f}) {
            const Vec2 place(std::min(x, right.x), right.y + height);
            // The camera follows the toy but stops half a view from either edge, so the view stays
            // within the room's range.
            MainCameraObject()->SetX(Clamp(x, left.x + halfView, right.x - halfView));
            // The toy is first taken out of whatever caught it in the last round and its running
            // moves are stopped; a move still under way could otherwise carry it off from the new
            // place.
            toy->OutVessel(true);
            toy->KillMoves();
            toy->object->SetXY(place);
            toy->MouseUp();
            Wait(2);
            // A toy still on its way to its place, as one rising in a chamber, is out of reach a moment longer.
            Within(2, [&] { return toy->this_Coll2D()->IsEnabled(); });

            SCOPED_TRACE(fmt::format("let go at {}, {} and now at {}", place.x, place.y, toy->Path()));
            clearNewcomersOver();
            Reveal(toy);
            Down(toy);
            // A finger number of zero or more means that the toy holds the finger just put down.
            // The release after it leaves the toy free for the next round.
            ASSERT_TRUE(toy->FingerID >= 0);
            Up();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, NothingGetsLost,
                         testing::Values(Storey{"MagicShop"}, Storey{"MagicStation"}, Storey{"HugeWorld"},
                                         Storey{"DarkMagic"}, Storey{"Home"}, Storey{"MiniWorld"}, Storey{"WuGuan"},
                                         Storey{"WonderRoom"}, Storey{"GengYiShi"}, Storey{"AnimalHospital"},
                                         Storey{"School", 0}, Storey{"School", 1}, Storey{"School", 2},
                                         Storey{"School", 3}, Storey{"School", 4}),
                         [](const auto& info) {
                             // Five entries share the room "School", and test names must be unique
                             // within a suite, so floor 2 gives "School2" while a room without a
                             // floor keeps its bare name.
                             return info.param.room + (info.param.floor < 0 ? "" : std::to_string(info.param.floor));
                         });

}  // namespace
