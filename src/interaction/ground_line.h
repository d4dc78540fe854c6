#pragma once

#include "engine/engine.h"

class Collider;
class Goods;

/// Where items fall that nothing takes: the floor, which is the collider of an object named "GroundLine".
class MyGroundLine {
public:
    static bool IsFloor(Ref<Collider> collider);
    /// The y of the floor at or below a point; the point's own where there is none.
    static float PointFromGround(Vec3 worldPos);
    static void DropDown(Ref<Goods> dropGoods);
    static void DropDown(Ref<Goods> dropGoods, Vec3 dropPos);
};
