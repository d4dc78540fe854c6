#include "areas/mini_world/traffic.h"

#include <algorithm>

#include "areas/mini_world/mini_world.h"
#include "areas/mini_world/walker.h"
#include "core/coroutine_helper.h"
#include "core/game_object_pool.h"
#include "core/interface/button_cover.h"
#include "core/rooms/my_global.h"
#include "core/util/polygon_geometry.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "interaction/hit_sth.h"
#include "interaction/touch_frame.h"

REGISTER(MW_RoadVessel);
REGISTER(MW_CarCreate);

namespace {

/// The world x of the room's left and right bounds.
struct RoomEnds {
    float left, right;
};

RoomEnds Ends() {
    return {MyGlobal::Instance()->leftRange->XY().x, MyGlobal::Instance()->rightDownRange->XY().x};
}

/// Tries at placing a car of the full road where no button of the interface hides its way.
constexpr int kClearTries = 12;

}  // namespace

Vec3 PointInArea(const std::vector<Ref<Object>>& corners, Ref<Object> low, Ref<Object> high) {
    // Kept from one call to the next: the town places a car or a walker every second, and an idle frame allocates
    // nothing.
    static std::vector<Vec2> polygon;
    polygon.clear();
    for (const Ref<Object>& corner : corners) polygon.push_back(corner->XY());
    const Vec2 l = low->XY(), h = high->XY();
    const Vec2 min = {std::min(l.x, h.x), std::min(l.y, h.y)}, max = {std::max(l.x, h.x), std::max(l.y, h.y)};
    for (int i = 0; i < kSampleTries; ++i) {
        const Vec2 p = {Random::Real(min.x, max.x), Random::Real(min.y, max.y)};
        if (MyHelper::IsInPolygon(p, polygon)) return {p, 0};
    }
    return {(min + max) / 2, 0};
}

// Template events pass no item along, so the road listens to its own landings.
void MW_RoadVessel::Start() {
    Vessel::Start();
    onChildAddedFin.Add(this, &MW_RoadVessel::ChildAddedFin);
}

bool MW_RoadVessel::CanInVessel(Ref<Goods> inGoods) {
    return (inGoods->Get<MW_Car>() || inGoods->Get<MW_Chara_mini>()) && Vessel::CanInVessel(inGoods);
}

void MW_RoadVessel::TakeWhereItIs(Ref<Goods> goods) {
    goods->object->SetParent(object);
    PutInSth(goods);
    HitSth::SortingGoods(this, goods->object->LocalPosition(), goods);
}

void MW_RoadVessel::JustPutInThis(Ref<MW_Car> car) {
    TakeWhereItIs(car);
    car->CarDrive();
}

void MW_RoadVessel::JustPutInThis(Ref<MW_Chara_mini> chara) {
    TakeWhereItIs(chara);
    chara->Walk();
}

void MW_RoadVessel::ChildAddedFin(Ref<Goods> inGoods) {
    if (const Ref<MW_Car> car = inGoods->Get<MW_Car>()) car->CarDrive();
    if (const Ref<MW_Chara_mini> chara = inGoods->Get<MW_Chara_mini>()) chara->Walk();
}

void MW_CarCreate::Describe(Fields& fields) {
    FIELDS(carObjs, range_Tfs, lRangePoint, rRangePoint, startCreateCount, createDisTime);
}

void MW_CarCreate::Check(Problems& problems) const {
    REQUIRE_FIELDS(carObjs, range_Tfs, lRangePoint, rRangePoint);
    if (range_Tfs.size() < 3) problems.Add("range_Tfs needs three corners or more");
}

Vec3 MW_CarCreate::GetNextPoint_World() const {
    return PointInArea(range_Tfs, lRangePoint, rRangePoint);
}

// The cars that fill the road as the child comes in keep clear of the interface's buttons over the view that the child
// arrives at: none stops under one, nor is under one while it rolls there.
Vec3 MW_CarCreate::PlaceOnFullRoad(CarDirectionType direction, const ButtonCover& buttons) const {
    const RoomEnds ends = Ends();
    const float roll = direction == CarDirectionType::right ? MW_Car::kDriveDistance : -MW_Car::kDriveDistance;
    Vec3 place;
    for (int i = 0; i < kClearTries; ++i) {
        const Vec3 p = GetNextPoint_World();
        place = {Random::Real(ends.left - 3, ends.right + 3), p.y, p.z};
        const Rect way =
            Rect::Around({place.x, place.y}, {0, 0}).Including({place.x + roll, place.y + MW_Car::kHeight});
        if (!buttons.Over(way.Grown(MW_Car::kHalfWidth))) break;
    }
    return place;
}

void MW_CarCreate::StartCreateCar() {
    const ButtonCover buttons;
    for (int i = 0; i < startCreateCount; ++i) {
        const CarDirectionType direction = Random::Coin() ? CarDirectionType::left : CarDirectionType::right;
        CreateCar(PlaceOnFullRoad(direction, buttons), direction);
    }
    const float disTime = Random::Real(createDisTime.x, createDisTime.y);
    createCarCoro.Stop();
    createCarCoro = CoroutineUtils::StartCoroutine_z(ContinueCreateCar(disTime, 1));
}

Routine MW_CarCreate::ContinueCreateCar(float disTime, int count) {
    const Ref<MW_CarCreate> self = this;
    while (self) {
        for (int i = 0; i < count && self; ++i) {
            const RoomEnds ends = Ends();
            const Vec3 p = self->GetNextPoint_World();
            const float startX = p.x > 0 ? ends.right + 5 : ends.left - 5;
            self->CreateCar({startX, p.y, p.z}, startX > 0 ? CarDirectionType::left : CarDirectionType::right);
        }
        co_await Seconds(disTime);
    }
}

Ref<MW_Car> MW_CarCreate::CreateCar(Vec3 pos, CarDirectionType direction) {
    MakeRoom();
    // Of a kind that a car gone from the road left free, where there is one, so that a busy road makes no new cars.
    const Ref<GameObjectPool> pool = GameObjectPool::Instance();
    const size_t first = size_t(Random::Int(0, int(carObjs.size())));
    const Template* source = &carObjs[first];
    for (size_t step = 0; step < carObjs.size(); ++step) {
        const Template& kind = carObjs[(first + step) % carObjs.size()];
        if (pool->HasFree(kind)) {
            source = &kind;
            break;
        }
    }
    const Ref<MW_Car> car = pool->CreateObject(*source, pos, object)->Get<MW_Car>();
    createdCars.push_back(car);
    car->SwitchDirection(direction);
    MiniWorld::Instance()->roadVessel->JustPutInThis(car);
    return car;
}

void MW_CarCreate::DestroyCar(Ref<MW_Car> car) {
    // The pool may destroy it or hand it out again, so the road must not go on counting it.
    if (car->parentVessel) car->parentVessel->Uncount(car);
    car->object->SetActive(false);
    std::erase(createdCars, car);
}

bool MW_CarCreate::IsOnRoad(Ref<MW_Car> car) const {
    return car->object->IsActive() && car->object->IsUnder(MiniWorld::Instance()->roadVessel->object);
}

void MW_CarCreate::MakeRoom() {
    // A car that the bin or the pool has taken away is no longer out.
    std::erase_if(createdCars, [](const Ref<MW_Car>& car) { return !car || !car->object->IsActive(); });
    if (int(createdCars.size()) < kMaxCars) return;
    const auto oldest = std::ranges::find_if(createdCars, [this](const Ref<MW_Car>& car) { return IsOnRoad(car); });
    if (oldest == createdCars.end()) return;
    (*oldest)->KillTweens();
    DestroyCar(*oldest);
}

void MW_CarCreate::CollectAllCar() {
    createCarCoro.Stop();
    // Walks a copy: each car taken off the road leaves the list.
    const std::vector<Ref<MW_Car>> cars = createdCars;
    for (const Ref<MW_Car>& car : cars) {
        if (!car || !car->object->IsActive()) {
            std::erase(createdCars, car);
            continue;
        }
        if (!IsOnRoad(car)) continue;
        TouchFrame::Instance()->RemoveTouchItem_Up(car);
        car->KillTweens();
        car->PlayCarAnim(false);
        DestroyCar(car);
    }
}
