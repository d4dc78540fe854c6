/*
 * Works out where an item comes to rest on a target, moves it there, and gives it its depth and
 * draw order. `LandingPoint` turns the target's points into a local place, and `DropAnim_Nomal`
 * then glides, drops or hops the item to it. The floor uses the same animation with no target.
 * `SortingGoods` is a separate step, because the landing moves x and y only. The last functions
 * put back items that were pushed out or are growing again.
 */
#include <ranges>

#include "core/my_const.h"
#include "core/rooms/my_global.h"
#include "core/util/polygon_geometry.h"
#include "engine/graphics/sorting_group.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/ui/rect_transform.h"
#include "interaction/character_roles.h"
#include "interaction/hit_sth.h"
#include "interaction/vessel.h"

namespace {

/// Keeps a landing off the very left end of an outline, which does not count as inside it.
constexpr float kEdge = 0.01f;
/// How far below a seat's point a character's feet hang.
constexpr float kSeatedDrop = 1.2f;

constexpr float kGlideSeconds = 0.2f;
/// An item let go less than this above its place hops there instead of falling.
constexpr float kHopHeight = 0.5f;
constexpr float kHopUpSeconds = 0.2f, kHopDownSeconds = 0.15f;
/// A short fall is drawn out, up to a limit, so that the item need not go sideways faster than this.
constexpr float kSidewaysSpeed = 5, kLongestSidewaysSeconds = 0.5f;

constexpr int kLandedOrder = 1000;
constexpr float kOrdersPerUnit = 100;
constexpr float kHeightPerDepth = 30;

constexpr float kStraightenSeconds = 0.2f;
constexpr float kRegrowHeight = 0.6f;
constexpr float kGrowSeconds = 0.5f, kSettleSeconds = 0.3f;

/// A character needs the width of its place in the tray. Any other item is still swollen from the drag.
float LandingWidth(Ref<Goods> goods) {
    if (goods->Get<IChara>()) return goods->Get<RectTransform>()->Size().x;
    return goods->Bounds().Width() / MyConst::dragScale;
}

// Finds the landing x in three steps: the span of the points, perhaps narrowed to the stretch near
// the drop, then a margin of half the item's width if the target wants the whole item inside. On a
// span from 0 to 4, an item 1 wide let go at 5 lands at 3.5, and one let go at -1 lands at 0.51.
float LandingX(Ref<Goods> goods, Vec2 drop, Ref<Vessel> vessel, const std::vector<Vec2>& points) {
    auto [minX, maxX] = std::ranges::minmax(points | std::views::transform(&Vec2::x));
    if (vessel->getXType == InVesselXType::nearby) {
        float left = 0, right = 0;
        MyHelper::FindMinMaxX(MyHelper::pintoToPolygonMinDist(drop, points), points, left, right);
        // The nearby stretch replaces the full span only when its ends are in order; otherwise the
        // full span stands.
        if (left <= right) std::tie(minX, maxX) = std::pair(left, right);
    }
    const float halfWidth = vessel->ObjInVessel ? LandingWidth(goods) / 2 : 0;
    // An item wider than the place is centred: on a span from 2 to 3, one that is 1.4 wide lands
    // at 2.5.
    if (maxX - minX < 2 * halfWidth) return (minX + maxX) / 2;
    return Clamp(drop.x, minX + kEdge + halfWidth, maxX - halfWidth);
}

float HeightOnLine(Vec2 a, Vec2 b, Vec2 drop) {
    // A vertical line would divide by zero below, so the drop keeps its own height, held between
    // the two ends.
    if (a.x == b.x) return Clamp(drop.y, std::min(a.y, b.y), std::max(a.y, b.y));
    return Lerp(a.y, b.y, (drop.x - a.x) / (b.x - a.x));
}

}  // namespace

// The number of points picks the rule: none means the target's own position, one that very point,
// two a line to lie on, and three or more an outline to lie in. The item's local depth is passed
// through unchanged.
Vec3 HitSth::LandingPoint(Ref<Goods> inGoods, Vec3 dropPos, Ref<Vessel> myVessel) {
    const std::vector<Vec2> points = myVessel->LandingPoints();
    Vec2 place = points.empty() ? myVessel->object->XY() : points[0];
    if (points.size() >= 2) {
        // The x has to be settled first, because the height on a slope or outline is read at the
        // final x, not where the finger let go.
        place = {LandingX(inGoods, dropPos.xy(), myVessel, points), dropPos.y};
        place.y = points.size() == 2 ? HeightOnLine(points[0], points[1], place)
                                     : GreaterThan2Point({place, dropPos.z}, myVessel);
    }

    // The seat offset comes after the conversion, so it is measured in the target's own space.
    Vec2 local = myVessel->object->ToLocal(place);
    if (myVessel->Mytitle == _MyTitleEnum::chair)
        local.y -= inGoods->Get<IChara>() ? kSeatedDrop : myVessel->cushionDepth;
    return {local, inGoods->object->LocalPosition().z};
}

Vec3 HitSth::_HitRock(Ref<Goods> inGoods, Vec3 dropPos, Ref<Vessel> myVessel) {
    const Vec3 endLocalPos = LandingPoint(inGoods, dropPos, myVessel);
    // With `Unset` nothing moves the item here, and the returned point is all that the caller
    // gets.
    if (myVessel->putInEase != Easing::Unset) DropAnim_Nomal(inGoods, endLocalPos, myVessel);
    return endLocalPos;
}

float HitSth::GreaterThan2Point(Vec3 dragPos, Ref<MyTitle> itemTitle) {
    const std::vector<Vec2> points = itemTitle->LandingPoints();
    std::vector<Vec3> outline;
    for (const Vec2 point : points) outline.emplace_back(point, 0);

    bool isUp = false;
    Vec3 top;
    MyHelper::IsInPolygon(dragPos, outline, isUp, top);
    // A `top.y` of the lowest float is not taken as a height; the loop below is then skipped too,
    // and the nearest point of the outline decides.
    if (isUp && top.y > std::numeric_limits<float>::lowest()) return top.y;

    // The outline starts with its front edge, from left to right. What is let go below that is lifted onto it.
    for (int k = 1; !isUp && k < Count(points); ++k) {
        // Uses the first edge whose right end reaches the drop. On an edge from (0, 0) to (4, 2),
        // a drop at x 2 and y 0.2 is lifted to 1, while one at y 1.5 stays there.
        if (points[k].x >= dragPos.x) return std::max(dragPos.y, HeightOnLine(points[k - 1], points[k], dragPos.xy()));
    }
    return MyHelper::pintoToPolygonMinDist(dragPos.xy(), points).y;
}

void HitSth::DropAnim_Nomal(Ref<Goods> inGoods, Vec3 endPosLTemp, Ref<Vessel> parVessel) {
    // This toy places its own pieces.
    if (inGoods->Parent() && inGoods->Parent()->name == "DongWuQiBase") return;

    // Stops earlier moves so that they do not pull against the new ones. Turn and scale go on,
    // which matters because `DropDown` and `LastTfReInVessel` start straightening the item just
    // before.
    inGoods->KillMoves();
    const Vec2 from = inGoods->object->LocalPosition().xy(), to = endPosLTemp.xy();
    Tween landing;
    // Any ease but `OutBounce` means a glide, whatever the height. `OutBounce` targets and the
    // bare floor share the fall and the hop below.
    if (parVessel && parVessel->putInEase != OutBounce) {
        landing = inGoods->MoveLocalTo(to, kGlideSeconds).Ease(parVessel->putInEase);
    } else if (from.y > to.y + kHopHeight) {
        const float sideways = std::min(std::abs(from.x - to.x) / kSidewaysSpeed, kLongestSidewaysSeconds);
        // A fall of 0.64 takes 0.4 seconds; going 4 units sideways would need 0.8, capped at 0.5,
        // so the whole move takes 0.5. Both axes share this time and end together.
        const float seconds = std::max(FallSeconds(from.y - to.y), sideways);
        inGoods->MoveAlong(Axis::x, MoveLocalX(inGoods, to.x, seconds));
        landing = inGoods->MoveAlong(Axis::y, MoveLocalY(inGoods, to.y, seconds).Ease(OutBounce));
        // The ground is first hit early in the bounce, not at the end of the tween: after 0.15
        // seconds of a 0.5 second fall. Glides and hops do not call this.
        inGoods->FallDown(seconds * kFirstBounce);
    } else {
        inGoods->MoveAlong(Axis::x, MoveLocalX(inGoods, to.x, kHopUpSeconds));
        // The top of the hop is measured from the landing place, not from the start. The item
        // starts at most that far above its place, so the first leg never leads down, and an item
        // let go below its place is lifted over it.
        landing = inGoods->MoveAlong(Axis::y,
                                     Sequence(inGoods)
                                         .Append(MoveLocalY(inGoods, to.y + kHopHeight, kHopUpSeconds).Ease(InOutSine))
                                         .Append(MoveLocalY(inGoods, to.y, kHopDownSeconds).Ease(InCubic)));
    }
    // `landing` is the tween that ends last, so the target hears of the item once it is in place.
    // A fall to the floor tells nobody.
    if (parVessel) landing.OnComplete(parVessel, [parVessel, inGoods] { parVessel->onChildAddedFin(inGoods); });
}

void HitSth::SortingGoods(Ref<Vessel> myVessel, Vec3 endLocalPos, Ref<Goods> stuff_Goods) {
    const Ref<Object> item = stuff_Goods->object;
    if (!myVessel) return item->SetZ(item->XY().y);

    const float height = endLocalPos.y;
    const float worldY = myVessel->object->XY().y + height;
    if (!myVessel->GetInParent<SortingGroup>()) return item->SetZ(worldY);

    // At height 0.5 the order is 950, at -0.5 it is 1050, so the lower item is drawn in front.
    stuff_Goods->SetThisSortingOrder(kLandedOrder + static_cast<int>(-kOrdersPerUnit * height));
    // Read on demand, because only two of the cases need the target to have a first child.
    const auto firstChildZ = [&] { return myVessel->Child(0)->LocalPosition().z; };
    switch (myVessel->zBaseType) {
        case InVesselZBaseType::baseThisZ: return item->SetLocalZ(height / kHeightPerDepth);
        case InVesselZBaseType::baseChild0Z: return item->SetLocalZ(height / kHeightPerDepth + firstChildZ());
        case InVesselZBaseType::child0Z: return item->SetLocalZ(firstChildZ());
        case InVesselZBaseType::posY: return item->SetZ(worldY);
    }
}

// The item leaves the body part's hierarchy before it looks for a new place, and `HitVessel` then
// searches from `dropPos`, not from where the item is.
void HitSth::LastTfReInVessel(Ref<Goods> lastTfGoods, Vec2 dropPos) {
    lastTfGoods->object->SetParent(MyGlobal::Instance()->ActiveScene_Tf());
    lastTfGoods->SetThisSortingOrder(0);
    lastTfGoods->TurnTo(0, kStraightenSeconds);
    lastTfGoods->HitVessel(dropPos);
}

void HitSth::RebuildAnim(Ref<Goods> rebGoods, CallBack<> onRebuildComplate) {
    // Has to be read before `RebuildAnim_JustScale` lifts the item, or it would settle at the
    // raised height. Resting at 1, it jumps to 1.6, grows for 0.5 seconds, then bounces down to 1
    // in 0.3, and only then is the callback raised.
    const float restingY = rebGoods->object->LocalPosition().y;
    const auto settle = [=] {
        rebGoods->MoveAlong(Axis::y, MoveLocalY(rebGoods, restingY, kSettleSeconds).Ease(OutBounce))
            .OnComplete(onRebuildComplate);
    };
    RebuildAnim_JustScale(rebGoods, {rebGoods, settle});
}

// Leaves the item raised; bringing it down is up to the callback. It grows from whatever scale it
// has now, so it has to be shrunk beforehand for the growth to show.
void HitSth::RebuildAnim_JustScale(Ref<Goods> rebGoods, CallBack<> onRebuildComplate) {
    rebGoods->object->SetLocalY(rebGoods->object->LocalPosition().y + kRegrowHeight);
    rebGoods->ScaleTo(rebGoods->startScale, kGrowSeconds).OnComplete(onRebuildComplate);
}
