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
    /// The point on the floor below `from`, or, where another of `others` already stands there, so many steps of
    /// `stepX` further along as it takes to find the floor free: where something pushed off a full place shows.
    static Vec2 ClearOf(Ref<Goods> goods, Vec2 from, float stepX, const std::vector<Ref<Goods>>& others);
    /// The same, clear of every other item of a kind.
    template <class Kind>
    static Vec2 ClearOf(Ref<Goods> goods, Vec2 from, float stepX) {
        const std::vector<Ref<Kind>> all = Scene::FindAll<Kind>();
        return ClearOf(goods, from, stepX, std::vector<Ref<Goods>>(all.begin(), all.end()));
    }
};
