#pragma once

#include <vector>

#include "areas/mini_world/toy_car.h"
#include "interaction/vessel.h"

class ButtonCover;
class MW_Chara_mini;

/// Tries at finding a point in a town's area before the middle of the sampling rectangle is taken.
inline constexpr int kSampleTries = 64;

/// A point of the polygon whose corners are `corners`, drawn evenly from the rectangle that `low` and `high` span,
/// with z 0. An area drawn beside its rectangle gives the rectangle's middle.
Vec3 PointInArea(const std::vector<Ref<Object>>& corners, Ref<Object> low, Ref<Object> high);

/// The miniature town's toy road: the town's cars and walkers put on it move on along it. It takes nothing else.
class MW_RoadVessel : public Vessel {
public:
    void Start() override;
    bool CanInVessel(Ref<Goods> inGoods) override;
    /// Takes a car where it is and sends it rolling.
    void JustPutInThis(Ref<MW_Car> car);
    /// Takes a walker where it is and sends it walking.
    void JustPutInThis(Ref<MW_Chara_mini> chara);
    /// Sends on whatever has just landed on the road; anything else is left where it is.
    void ChildAddedFin(Ref<Goods> inGoods);

private:
    void TakeWhereItIs(Ref<Goods> goods);
};

/// Fills the road with cars when the child comes into the town and keeps more rolling in from beyond its ends.
class MW_CarCreate : public Component {
public:
    /// No more cars than this are out at once: the oldest on the road makes way for the next.
    static constexpr int kMaxCars = 30;

    std::vector<Template> carObjs;
    /// The corners of the road, in order.
    std::vector<Ref<Object>> range_Tfs;
    /// The rectangle that points on the road are drawn from.
    Ref<Object> lRangePoint, rRangePoint;
    int startCreateCount = 20;
    /// The range of the time between two arriving cars, in seconds.
    Vec2 createDisTime = {0.5f, 1};
    std::vector<Ref<MW_Car>> createdCars;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

    void StartCreateCar();
    /// Stops the arrivals and clears the road; cars that the child has put elsewhere stay.
    void CollectAllCar();
    Vec3 GetNextPoint_World() const;
    Ref<MW_Car> CreateCar(Vec3 pos, CarDirectionType direction);
    void DestroyCar(Ref<MW_Car> car);
    Routine ContinueCreateCar(float disTime, int count);

    bool IsCreating() const { return createCarCoro.IsRunning(); }

private:
    /// A place for one of the cars that fill the road at the child's coming in.
    Vec3 PlaceOnFullRoad(CarDirectionType direction, const ButtonCover& buttons) const;
    /// Keeps the count of cars within bounds by retiring the oldest on the road, and forgets cars that are gone.
    void MakeRoom();
    bool IsOnRoad(Ref<MW_Car> car) const;

    RoutineHandle createCarCoro;
};
