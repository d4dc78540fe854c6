/*
 * Gives miniature characters and food their places to sit, pass through and be eaten, and keeps
 * them inside the play areas of the room. Vessels decide what they accept and what happens to it
 * on arrival. Miniature wraps Goods or Food: it notes the vessel an item is taken from, limits
 * where it can be moved, and sends it back there when it would otherwise fall to the ground. The
 * room's ScenePlayItem supplies the areas and the parent and sorting used while dragging.
 */
#include "behaviours/miniatures.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/shared.h"
#include "core/util/polygon_geometry.h"
#include "engine/base/random.h"
#include "engine/graphics/sorting_group.h"
#include "interaction/ground_line.h"
#include "interaction/hit_sth.h"
#include "interaction/room_root.h"
#include "interaction/vessels/conveyors.h"
#include "interaction/vessels/seats.h"

REGISTER(MiniPlayVessel);
REGISTER(Chair_mini);
REGISTER(EndToTargetMiniPlayVessel);
REGISTER(CharaMiniMouthVessel);
REGISTER(Chara_mini);
REGISTER(Food_mini);

namespace {

constexpr float kSitSeconds = 0.2f;

using Outline = std::vector<Vec2>;

/// The area that holds the point, else the `current` one, else the nearest.
int ChooseArea(const std::vector<Outline>& areas, Vec2 point, int current) {
    const auto distanceTo = [&](int area) {
        return Distance(point, MyHelper::pintoToPolygonMinDist(point, areas[area]));
    };
    int nearest = 0;
    for (int area = 0; area < Count(areas); ++area) {
        if (MyHelper::IsInPolygon(point, areas[area])) return area;
        if (distanceTo(area) < distanceTo(nearest)) nearest = area;
    }
    // Outside all areas the item stays with the one it was in, even if another is nearer, so it
    // doesn't jump across a gap. The nearest area is used when `current` is not a valid index.
    return current >= 0 && current < Count(areas) ? current : nearest;
}

/// How far the way from `anchor` to `point` gets before it leaves the outline.
Vec2 StopAtOutline(const Outline& outline, Vec2 anchor, Vec2 point) {
    // Solves for the crossing of the way with each edge. From (0, 0) to (4, 0), an edge from (2,
    // -1) to (2, 1) gives 4 / 8 = 0.5 along both, so the result is (2, 0). A share of 1 means
    // nothing was in the way.
    const Vec2 way = point - anchor;
    float share = 1;
    for (int i = 0; i < Count(outline); ++i) {
        const Vec2 corner = outline[i], edge = outline[(i + 1) % Count(outline)] - corner;
        // Parallel lines have no single crossing, and dividing by zero is avoided. A way of no
        // length skips all edges and gives back the anchor.
        if (Cross(way, edge) == 0) continue;
        const float alongWay = Cross(corner - anchor, edge) / Cross(way, edge);
        const float alongEdge = Cross(corner - anchor, way) / Cross(way, edge);
        // A negative `alongWay` lies behind the anchor, and an `alongEdge` outside 0 to 1 misses
        // the edge. The smallest share is the first edge met.
        if (alongWay >= 0 && alongEdge >= 0 && alongEdge <= 1) share = std::min(share, alongWay);
    }
    return anchor + way * share;
}

}  // namespace

void Chair_mini::Describe(Fields& fields) {
    MiniPlayVessel::Describe(fields);
    FIELDS(charaMoveDownY);
}

void Chair_mini::Reset() {
    UseSinglePlaceDefaults();
    putInEase = Easing::Unset;
}

void Chair_mini::Check(Problems& problems) const {
    MiniPlayVessel::Check(problems);
    problems.Require(bool(GetInParent<SortingGroup>()), "a seat needs a sorting group");
}

void Chair_mini::Start() {
    onChildAdded.Add(this, [](Ref<Goods> goods) { SetSeated(goods, true); });
    onChildRemoved.Add(this, [](Ref<Goods> goods) { SetSeated(goods, false); });
}

void Chair_mini::HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) {
    Vec3 place = HitSth::LandingPoint(inGoods, dropPos, this);
    HitSth::SortingGoods(this, place, inGoods);
    // Lowered after the sorting, so a character sinks into the seat without changing the place it
    // is sorted by.
    if (inGoods->Get<Chara_mini>() || inGoods->Get<IChara>()) place.y -= charaMoveDownY;

    // A seat with an easing uses the common drop. Without one, the default from Reset, earlier
    // moves are ended and the goods slide over in 0.2 seconds.
    if (putInEase != Easing::Unset) return HitSth::DropAnim_Nomal(inGoods, place, this);
    inGoods->KillMoves();
    inGoods->MoveLocalTo(place.xy(), kSitSeconds);
}

void EndToTargetMiniPlayVessel::Describe(Fields& fields) {
    MiniPlayVessel::Describe(fields);
    FIELDS(targetVessel);
}

void EndToTargetMiniPlayVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) {
    const Vec3 exit = PassThrough(this, inGoods, dropPos);
    // The target is asked at the moment the goods come out; if it is missing or refuses them, they
    // fall to the ground.
    if (targetVessel && targetVessel->CanInVessel(inGoods)) {
        targetVessel->InVessel(inGoods, exit);
    } else {
        MyGroundLine::DropDown(inGoods);
    }
}

void CharaMiniMouthVessel::Describe(Fields& fields) {
    CharaVessel::Describe(fields);
    FIELDS(_effectPoint);
}

void CharaMiniMouthVessel::Reset() {
    Mytitle = _MyTitleEnum::character_Mouth;
    onlyInclude = true;
}

bool CharaMiniMouthVessel::CanInVessel(Ref<Goods> inGoods) {
    const Ref<FoodTitle> food = inGoods->Get<FoodTitle>();
    return food && IsOpen() && IsCoveredBy(inGoods->Bounds()) && CanEatFood(food);
}

bool CharaMiniMouthVessel::CanEatFood(Ref<FoodTitle> food) const {
    const Ref<CantEatTitle> cantEatTitle = Get<CantEatTitle>();
    // Without a CantEatTitle beside it the mouth refuses no kind of food.
    return !cantEatTitle || !Contains(cantEatTitle->CantEat, food->foodType);
}

void CharaMiniMouthVessel::PutInVessel(Ref<Goods> inGoods) {
    const Ref<Food> food = inGoods.As<Food>();
    // CanInVessel asks for a FoodTitle, not for the Food type, so goods of another type can get
    // here. They are sent on to look for a vessel instead of being swallowed.
    if (!food) return inGoods->HitVessel();
    food->BeSwallowedAt(EffectPoint()->Position());
    EatFood(food);
    food->EatFoodCall(this);
}

void CharaMiniMouthVessel::EatFood(Ref<Goods> eatFood) {
    if (eatFood.As<Food>()) {
        PlaySound(Random::Coin() ? Sound::eatFood1 : Sound::eatFood2);
    } else {
        PlaySound(Sound::drink);
    }
    Spawn(MyGlobal::Smoke_Food(), object->Position(), MyGlobal::Instance()->ActiveScene_Tf());
}

// Noted at each touch, so DropInGroundLine knows where the item came from; it is null when the
// item was not in a vessel.
template <class Item>
void Miniature<Item>::InitAll() {
    // Ahead of the listener that takes the item out of its target.
    this->MyOnTouchDown.Add(this, [this] { lastInVessel = this->parentVessel; });
    Item::InitAll();
}

template <class Item>
void Miniature<Item>::MouseDown() {
    Item::MouseDown();
    const Ref<ScenePlayItem> room = ScenePlayItem::Instance();
    if (room->dragInMiniPar) this->object->SetParent(room->dragInMiniPar);
    this->SetThisSortingOrder(room->dragInMiniSorting);
}

// An item inside an area moves freely; beyond the outline it stops where the line from the area's
// anchor crosses it. `miniPlayRange` and `miniPlayRangePar` are matched by index, so they need the
// same length and order.
template <class Item>
void Miniature<Item>::SetPosition(Vec3 posW) {
    const Ref<ScenePlayItem> room = ScenePlayItem::Instance();
    if (room->miniPlayRange.empty()) return Item::SetPosition(posW);
    p0Index = ChooseArea(room->miniPlayRange, posW.xy(), p0Index);
    const Vec2 anchor = room->miniPlayRangePar[p0Index]->XY();
    this->object->SetPosition({StopAtOutline(room->miniPlayRange[p0Index], anchor, posW.xy()), 0});
}

template <class Item>
void Miniature<Item>::DropInGroundLine(Vec2 rayOrigin) {
    // A target that has just pushed it out would only push out the newcomer in turn.
    if (!lastInVessel || Contains(this->wasInVessels, lastInVessel->this_Coll2D())) {
        return Item::DropInGroundLine(rayOrigin);
    }
    this->KillMoves();
    lastInVessel->InVessel(this);
}

// The member bodies are in this source file, so a Miniature of another type needs its own line
// here to link.
template class Miniature<Goods>;
template class Miniature<Food>;

void Chara_mini::Reset() {
    Goods::Reset();
    hitCharaTitles.clear();
}

const CharaVesselsByTitle& Chara_mini::ChildCharaVesselDic() {
    // Built at the first call and then kept, so mouths or other vessels added among the children
    // later are not picked up. An empty result is looked up again at the next call.
    if (_childCharaVesselDic.empty()) _childCharaVesselDic = CharaVessel::GroupByTitle(Children());
    return _childCharaVesselDic;
}

void Food_mini::Reset() {
    Food::Reset();
    hitTitles.clear();
    // Matches the title that CharaMiniMouthVessel gives itself in Reset; the two must change
    // together.
    hitCharaTitles = {_MyTitleEnum::character_Mouth};
}
