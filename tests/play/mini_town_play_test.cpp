#include <algorithm>
#include <cmath>

#include "areas/mini_world/mini_world.h"
#include "core/game_object_pool.h"
#include "core/interface/button_cover.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "interaction/toys.h"
#include "play/play_test.h"

namespace {

class MiniTownPlay : public PlayTest {
protected:
    MiniTownPlay() { Enter("MiniWorld"); }

    static Ref<MW_CarCreate> Maker() { return MiniWorld::Instance()->carCreate; }
    static Ref<Object> Road() { return MiniWorld::Instance()->roadVessel->object; }

    /// The shown cars on the road.
    static std::vector<Ref<MW_Car>> CarsOnRoad() {
        std::vector<Ref<MW_Car>> cars;
        for (const Ref<MW_Car>& car : Scene::FindAll<MW_Car>()) {
            if (car->object->IsShown() && car->object->IsUnder(Road())) cars.push_back(car);
        }
        return cars;
    }

    /// A car on the road near the middle of the screen that has stopped rolling, and that no other car hides.
    Ref<MW_Car> StillCarInView() {
        Wait(5.5f);  // the slowest of the first cars has rolled its way by now
        for (const Ref<MW_Car>& car : CarsOnRoad()) {
            const std::vector<Ref<Collider>> under = Physics::AtPoint(Grip(car));
            const bool inFront = !under.empty() && under.front()->object == car->object;
            if (std::abs(car->object->XY().x) < 6 && !car->IsSettling() && inFront) return car;
        }
        ADD_FAILURE() << "no car stands still in view";
        return nullptr;
    }

    static float Facing(const Ref<MW_Car>& car) { return car->object->LocalScale().x; }
    static Vec2 Grip(const Ref<MW_Car>& car) { return car->object->XY() + Vec2(0, 0.45f); }
};

TEST_F(MiniTownPlay, EnteringFillsTheRoadAndMoreCarsRollInFromBeyondBothEnds) {
    ASSERT_EQ(int(CarsOnRoad().size()), 21) << "twenty across the room and the first to arrive";
    const float left = -35, right = 66;
    const std::vector<Ref<MW_Car>>& cars = Maker()->createdCars;
    for (auto car = cars.begin(); car != cars.begin() + 20; ++car) {
        EXPECT_GE((*car)->object->XY().x, left - 3 - 0.01f);
        EXPECT_LE((*car)->object->XY().x, right + 3 + 0.01f);
        EXPECT_GT((*car)->object->XY().y, -5.3f) << "every car stands on the road";
        EXPECT_LT((*car)->object->XY().y, -4.6f);
    }
    Wait(4);
    const int arrived = int(CarsOnRoad().size()) - 20;
    EXPECT_GE(arrived, 4) << "one every second at the slowest";
    EXPECT_LE(arrived, 9) << "one every half second at the fastest";
    // Each arrival rolls in from 5 beyond an end, towards the room, and stops on or before that end.
    for (auto car = cars.begin() + 20; car != cars.end(); ++car) {
        const float x = (*car)->object->XY().x;
        const bool fromLeft = x < 0;
        EXPECT_EQ(Facing(*car) > 0, fromLeft) << "at " << x;
        EXPECT_TRUE(fromLeft ? x >= left - 5 && x <= left + 0.01f : x >= right - 0.01f && x <= right + 5) << x;
    }
}

TEST_F(MiniTownPlay, TheRoadHoldsNoMoreThanThirtyCarsTheOldestMakingWay) {
    const std::vector<Ref<MW_Car>> before = Maker()->createdCars;
    Wait(20);
    EXPECT_EQ(int(CarsOnRoad().size()), MW_CarCreate::kMaxCars);
    // A retired car goes back to the pool and may come again as a new arrival, at the back of the line.
    EXPECT_FALSE(Contains(std::vector(before.begin(), before.begin() + 5), Maker()->createdCars.front()))
        << "the oldest on the road retired first";
    EXPECT_LE(int(Maker()->createdCars.size()), MW_CarCreate::kMaxCars);
}

TEST_F(MiniTownPlay, AHeldCarTurnsOnlyOnceTheFingerHasMovedAndRollsOnWhenPutBackOnTheRoad) {
    const Ref<MW_Car> car = StillCarInView();
    ASSERT_TRUE(car);
    const float size = std::abs(Facing(car));
    car->SwitchDirection(CarDirectionType::right);
    const Vec2 grip = Grip(car);
    Down(grip);
    WaitFrames(2);
    EXPECT_FALSE(car->object->IsUnder(Road())) << "in the hand, it has left the road";
    Move(grip + Vec2(-0.2f, 0));
    EXPECT_GT(Facing(car), 0) << "a small jiggle does not turn it";
    Move(grip + Vec2(-0.8f, 0));
    EXPECT_LT(Facing(car), 0) << "dragged left, it faces left";
    EXPECT_FLOAT_EQ(std::abs(Facing(car)), size) << "a car in the hand is not enlarged";
    Move(grip + Vec2(-0.8f, -0.5f));
    Up();
    WaitFrames(3);
    ASSERT_TRUE(car->object->IsUnder(Road()));
    const float putAt = car->object->XY().x;
    Wait(1);
    EXPECT_LT(car->object->XY().x, putAt - 0.5f) << "put back on the road, it drives on the way it faces";
    EXPECT_TRUE(car->wheelOneTween->IsPlaying() && car->wheelTwoTween->IsPlaying());
    Wait(5);
    EXPECT_FALSE(car->wheelOneTween->IsPlaying()) << "stopped, its wheels stand still";
}

TEST_F(MiniTownPlay, ACarThatWouldStopUnderTheTrayButtonRollsOnOutFromUnderIt) {
    const Ref<MW_Car> car = StillCarInView();
    ASSERT_TRUE(car);
    // The lowest of the buttons, at the bottom right over the road: the tray's.
    Vec2 under = {0, 100};
    for (const Rect& area : Ui::ButtonAreas()) {
        const Vec2 middle = Camera::Main()->ScreenToWorld(area.Center());
        if (middle.y < under.y && middle.y > -5.4f) under = middle;  // the lowest on the screen
    }
    ASSERT_LT(under.y, -3) << "the tray's button lies over the road";
    // Put on the road where its roll ends under the button (the potty beside the road takes a car let go there).
    car->KillTweens();
    car->SwitchDirection(CarDirectionType::right);
    car->object->SetX(under.x - MW_Car::kDriveDistance);
    const float putAt = car->object->XY().x;
    MiniWorld::Instance()->roadVessel->JustPutInThis(car);
    Wait(12);
    const Vec2 foot = car->object->XY();
    EXPECT_GT(foot.x, putAt + MW_Car::kDriveDistance + 0.5f) << "it rolls on past where it would have stopped";
    EXPECT_FALSE(ButtonCover().Over(Rect::Around(foot + Vec2(0, 0.5f), {1.6f, 1})));
    EXPECT_FALSE(car->wheelOneTween->IsPlaying()) << "and stops there";
}

TEST_F(MiniTownPlay, LeavingClearsTheRoadButACarPutElsewhereStaysForTheNextVisit) {
    const Ref<MW_Car> kept = StillCarInView();
    ASSERT_TRUE(kept);
    Drag(Grip(kept), Vec2(kept->object->XY().x, -3.4f));
    Wait(1);
    ASSERT_FALSE(kept->object->IsUnder(Road()));

    Enter("HugeWorld");
    EXPECT_FALSE(Maker()->IsCreating()) << "no cars arrive while the child is away";
    EXPECT_TRUE(CarsOnRoad().empty());
    EXPECT_TRUE(kept->object->IsActive()) << "a car off the road stays where it was put";

    Enter("MiniWorld");
    EXPECT_EQ(int(CarsOnRoad().size()), 21);
    Enter("HugeWorld");
    Enter("MiniWorld");
    EXPECT_TRUE(kept->object->IsActive() && !kept->object->IsUnder(Road()));
    EXPECT_TRUE(Contains(Maker()->createdCars, kept));
}

TEST_F(MiniTownPlay, TheToyChestTipsOutToysWhileAFireworksSpentRocketWaitsInThePool) {
    // The ward's firework and the chest both make a rocket; once the firework's has burst, it waits to be used again.
    const Ref<GameObjectPool> pool = GameObjectPool::Instance();
    pool->MyDestory(pool->CreateObject(Template::Load("ward/magic/firework_rocket"), {}));
    Reveal("ToyChest");
    constexpr int kTaps = 15;  // each a toy drawn from three: the rocket comes out at least once
    for (int tap = 0; tap < kTaps; ++tap) {
        Tap("ToyChest");
        Wait(0.2f);
    }
    EXPECT_TRUE(Find<Toys>("ToyRocket")) << "a toy, and no spent firework";
}

}  // namespace
