/*
 * Brings an item that nothing takes down to the floor, and finds floor places that are still free.
 * Both jobs look for the floor with the same downward ray. A drop then reparents, straightens and
 * sorts the item before it hands the fall itself to `HitSth::DropAnim_Nomal`.
 */
#include "interaction/ground_line.h"

#include "core/rooms/my_global.h"
#include "engine/physics/physics.h"
#include "interaction/goods.h"
#include "interaction/hit_sth.h"
#include "interaction/room_root.h"

namespace {

constexpr float kStraightenSeconds = 0.5f;

}  // namespace

bool MyGroundLine::IsFloor(Ref<Collider> collider) {
    return collider->Name() == "GroundLine";
}

float MyGroundLine::PointFromGround(Vec3 worldPos) {
    for (const RayHit& hit : Physics::Raycast(worldPos.xy(), Physics::kDown)) {
        if (IsFloor(hit.collider)) return hit.point.y;
    }
    // With no floor below, the point counts as its own floor, so a drop from there ends at the
    // height where it began.
    return worldPos.y;
}

void MyGroundLine::DropDown(Ref<Goods> dropGoods) {
    DropDown(dropGoods, dropGoods->object->Position());
}

void MyGroundLine::DropDown(Ref<Goods> dropGoods, Vec3 dropPos) {
    float floorY = PointFromGround(dropPos);
    // The room's lower bound lifts a floor that lies beneath it: with the floor at -6 and the
    // bound at -5, the item lands at -5.
    if (const Ref<Object> lowest = MyGlobal::Instance()->rightDownRange) floorY = std::max(floorY, lowest->XY().y);

    const Ref<Object> ground = ScenePlayItem::Instance()->GroundPar();
    dropGoods->object->SetParent(ground);
    // Depth follows the landing height, not the height of release, so items lower on the floor lie
    // nearer the front while they still fall.
    dropGoods->object->SetZ(floorY);
    dropGoods->SetThisSortingOrder(0);
    dropGoods->TurnTo(0, kStraightenSeconds);
    HitSth::DropAnim_Nomal(dropGoods, ground->ToLocal(Vec3(dropPos.x, floorY, floorY)), nullptr);
}

Vec2 MyGroundLine::ClearOf(Ref<Goods> goods, Vec2 from, float stepX, const std::vector<Ref<Goods>>& others) {
    const float width = std::abs(stepX);
    // A spot is taken when a loose item stands within one step of it, both sideways and in height.
    // Items held by a target do not count.
    const auto taken = [&](Vec2 spot) {
        const float floorY = PointFromGround({spot, 0});
        return std::ranges::any_of(others, [&](Ref<Goods> other) {
            return other != goods && !other->parentVessel && std::abs(other->object->XY().x - spot.x) < width &&
                   std::abs(other->object->XY().y - floorY) < width;
        });
    };
    Vec2 spot = from;
    // The step count is bounded by the number of items, so the search ends even on a full floor.
    // With a step of -1 and loose items on the floor at 0 and -1, a start at 0 gives -2. Only x
    // moves; y stays that of `from`.
    for (size_t step = 0; step < others.size() && taken(spot); ++step) spot.x += stepX;
    return spot;
}
