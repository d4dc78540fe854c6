/*
 * Takes items into drop targets, keeps count of them and sends the surplus away. `InVessel` calls
 * `PutInSth`, which counts and parents the newcomer and may take an older item out;
 * `HowDoInVessel` then lands the newcomer, and `OutGoodsMove` moves the other. `counted_` holds
 * items in order of arrival, and `parentVessel` splits it into `Contents`, which are here, and
 * `Absentees`, which are counted but elsewhere. The list, `itemCount` and that pointer have to
 * change together.
 */
#include "interaction/vessel.h"

#include "core/my_const.h"
#include "core/rooms/my_global.h"
#include "engine/physics/collider.h"
#include "engine/tween/axis_moves.h"
#include "interaction/character_roles.h"
#include "interaction/ground_line.h"
#include "interaction/hit_sth.h"

REGISTER(Vessel);

namespace {

constexpr float kHoverLingerSeconds = 0.5f;
constexpr float kSlideAsideSeconds = 0.3f;
constexpr float kLiftSeconds = 0.2f;

// Depth is set to the floor's y at once. From above, x and y run as separate moves, so that only
// the fall bounces: from y 3 to y 1 the height is 2, and x slides for 0.3 seconds meanwhile. From
// level or below, the item glides straight there.
void SendTo(Ref<Goods> goods, Vec2 place) {
    goods->KillMoves();
    goods->object->SetZ(place.y);
    const float height = goods->object->XY().y - place.y;
    if (height <= 0) {
        goods->MoveTo(place, kLiftSeconds);
        return;
    }
    const float seconds = HitSth::FallSeconds(height);
    goods->MoveAlong(Axis::x, MoveX(goods, place.x, kSlideAsideSeconds));
    goods->MoveAlong(Axis::y, MoveY(goods, place.y, seconds).Ease(OutBounce));
    goods->FallDown(seconds * HitSth::kFirstBounce);
}

}  // namespace

void MyTitle::Describe(Fields& fields) {
    FIELDS(Mytitle, maxCount, pointCount, cushionDepth, putInEase, howDoWenSetFull, endPos, ObjInVessel, limitWidth,
           limitHeight, onlyInclude, zBaseType, getXType, canOverride, onChildAdded, onChildRemoved, onVesselFull);
}

void MyTitle::Check(Problems& problems) const {
    // `LandingPoints` reads these children by index without checking, and an item among them would
    // be taken for a landing point.
    for (int i = 0; i < pointCount; ++i) {
        problems.Require(i < ChildCount() && !Child(i)->Get<Goods>(),
                         "the first `pointCount` children of a drop target must be its landing points");
    }
}

std::vector<Vec2> MyTitle::LandingPoints() const {
    std::vector<Vec2> points;
    // A negative count would turn into a huge `size_t`.
    if (pointCount > 0) points.reserve(size_t(pointCount));
    for (int i = 0; i < pointCount; ++i) points.push_back(Child(i)->XY());
    return points;
}

void Vessel::Describe(Fields& fields) {
    MyTitle::Describe(fields);
    FIELDS(onChildAddedFin);
    OPERATION(SetVesselCanUse);
}

void Vessel::UseSinglePlaceDefaults() {
    onlyInclude = true;
    pointCount = 1;
    maxCount = 1;
}

bool Vessel::CanInVessel(Ref<Goods> inGoods) {
    if (!inGoods->Accepts(Mytitle)) return false;
    if (limitWidth || limitHeight) {
        // Either limit needs a collider on the target. The item's size is divided by `dragScale`,
        // so it is compared as it would be without that scale.
        const Vec2 room = this_Coll2D()->Bounds().Size(), needed = inGoods->Bounds().Size() / MyConst::dragScale;
        if ((limitWidth && room.x < needed.x) || (limitHeight && room.y < needed.y)) return false;
    }
    // Places kept for absentees count as free: with `maxCount` 2, two counted and one of them
    // away, 1 < 2 lets the item in.
    return canOverride || maxCount == kUnlimited || itemCount - Count(Absentees()) < maxCount;
}

void Vessel::InVessel(Ref<Goods> inGoods, Vec3 dropPos) {
    if (const Ref<Collider> collider = this_Coll2D()) AddOnce(inGoods->wasInVessels, collider);
    const Ref<Goods> pushedOut = PutInSth(inGoods);
    // A listener may have sent the item elsewhere already, and a target without any room passes it straight on.
    if (inGoods->Parent() == object || inGoods->parentVessel == this) HowDoInVessel(inGoods, dropPos);
    // It left the count and the hierarchy in `PutInSth`; only its way out remains.
    if (pushedOut) OutGoodsMove(pushedOut);
}

void Vessel::InVessel_Rebuild(Ref<Goods> inGoods) {
    if (const Ref<Collider> collider = this_Coll2D()) AddOnce(inGoods->wasInVessels, collider);
    if (const Ref<Goods> pushedOut = PutInSth(inGoods)) OutGoodsMove(pushedOut);
}

Ref<Goods> Vessel::PutInSth(Ref<Goods> inGoods) {
    if (inGoods->parentVessel) inGoods->parentVessel->Uncount(inGoods);
    // A returning absentee is still counted here while its `parentVessel` says otherwise, so the
    // line above misses it. Without this it would be counted twice.
    Uncount(inGoods);
    counted_.push_back(inGoods);
    ++itemCount;
    inGoods->object->SetParent(object);
    inGoods->parentVessel = this;

    // An absentee gives up its place before an item that is present has to leave.
    if (maxCount != kUnlimited && itemCount > maxCount && !Absentees().empty()) Uncount(Absentees().front());
    Ref<Goods> pushedOut;
    // With `maxCount` 2, A and B inside and nobody away, C raises the count to 3 and A, the
    // oldest, goes. With `maxCount` 0 the newcomer itself is taken out again.
    if (maxCount != kUnlimited && itemCount > maxCount) {
        pushedOut = MyLastGoods = GetLastGoods();
        GetOutVessel(pushedOut);
    }
    // Listeners are told only now, when the count and the parents are settled.
    inGoods->onInVessel(this);
    onChildAdded(inGoods);
    return pushedOut;
}

void Vessel::HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) {
    HitSth::SortingGoods(this, HitSth::_HitRock(inGoods, dropPos, this), inGoods);
}

Vec3 Vessel::GetEndPosInVessel(Ref<Goods> inGoods, Vec3 dropPos) {
    return HitSth::LandingPoint(inGoods, dropPos, this);
}

void Vessel::GetOutVessel(Ref<Goods> outGoods) {
    if (!outGoods) return;
    // A landing or a ride that went on would move it about in the room's coordinates.
    outGoods->KillMoves();
    if (IsOnSilhouette()) outGoods->TweenColor(false);
    // Raised while the item is still counted and parented here; `onChildRemoved` below comes when
    // both are undone.
    outGoods->onOutVessel(this);

    outGoods->object->SetParent(MyGlobal::Instance()->ActiveScene_Tf());
    outGoods->SetThisSortingOrder(0);
    Uncount(outGoods);
    outGoods->parentVessel = nullptr;
    outGoods->OutVesselAnim();
    onChildRemoved(outGoods);
}

void Vessel::OutGoodsMove(Ref<Goods> lastTfGoods) {
    const bool character = bool(lastTfGoods->Get<IChara>());
    switch (howDoWenSetFull) {
        case SetFull::noMove: break;
        case SetFull::useGroundLine:
            if (character) {
                MyGroundLine::DropDown(lastTfGoods, {BesideClearOfCharacters(lastTfGoods), 0});
            } else {
                MyGroundLine::DropDown(lastTfGoods);
            }
            break;
        case SetFull::useEndPos: SendTo(lastTfGoods, endPos.xy()); break;
        case SetFull::toOtherBox:
            if (character) {
                lastTfGoods->HitVessel(BesideClearOfCharacters(lastTfGoods));
            } else {
                lastTfGoods->HitVessel();
            }
            break;
        case SetFull::endPosOtherBox: lastTfGoods->HitVessel(endPos.xy()); break;
    }
    // Raised in every mode, `noMove` included, after the item has been sent off.
    onVesselFull(lastTfGoods->object);
}

std::optional<Rect> Vessel::KeptClear() const {
    const Ref<Collider> own = Get<Collider>();
    return own ? std::optional(own->Bounds()) : std::nullopt;
}

Vec2 Vessel::BesideClearOfCharacters(Ref<Goods> chara) const {
    const Rect place = KeptClear().value_or(chara->Bounds());
    const float width = chara->Bounds().Width();
    // With the area from x 2 to 4, a width of 1 and the range ending at 6, 5 < 6 puts the
    // character at 4.5. If the range ended at 4.8, it would go left, to 1.5. `ClearOf` gets a step
    // of one width towards the same side.
    const bool toRight = place.max.x + width < MyGlobal::Instance()->rightDownRange->XY().x;
    const Vec2 beside{toRight ? place.max.x + width / 2 : place.min.x - width / 2, StepDownY(chara)};
    std::vector<Ref<Goods>> characters = Scene::FindAll<Goods>();
    std::erase_if(characters, [](Ref<Goods> goods) { return !goods->Get<IChara>(); });
    return MyGroundLine::ClearOf(chara, beside, toRight ? width : -width, characters);
}

Ref<Goods> Vessel::GetLastGoods() {
    const std::vector<Ref<Goods>> contents = Contents();
    return contents.empty() ? nullptr : contents.front();
}

std::vector<Ref<Goods>> Vessel::Contents() const {
    // Works on a copy, so callers can take items out while they walk the result. References that
    // have become empty are left out.
    std::vector<Ref<Goods>> contents = counted_;
    std::erase_if(contents, [this](Ref<Goods> goods) { return !goods || goods->parentVessel != this; });
    return contents;
}

std::vector<Ref<Goods>> Vessel::Absentees() const {
    std::vector<Ref<Goods>> absent = counted_;
    std::erase_if(absent, [this](Ref<Goods> goods) { return !goods || goods->parentVessel == this; });
    return absent;
}

void Vessel::Uncount(Ref<Goods> goods) {
    // The count drops only if the item was listed, so a second call changes nothing.
    if (std::erase(counted_, goods) > 0) itemCount = std::max(itemCount - 1, 0);
    // An absentee may belong to another target by now, and that link must survive.
    if (goods->parentVessel == this) goods->parentVessel = nullptr;
}

void Vessel::Substitute(Ref<Goods> leaving, Ref<Goods> successor) {
    // Replaced in place, so the successor inherits the age of the one leaving, and `itemCount`
    // stays right.
    std::ranges::replace(counted_, leaving, successor);
    leaving->parentVessel = nullptr;
    successor->parentVessel = this;
}

void Vessel::HitSth_Drag() {
    // A running timer means the hover has already begun. Each call restarts the 0.5 seconds, so
    // with calls from 0 to 1.0 seconds the end hook runs at about 1.5.
    if (!hoverEnd_.IsRunning()) InHitSth_Drag();
    hoverEnd_.Stop();
    hoverEnd_ = After(kHoverLingerSeconds, [this] { RemoveHitSth_Drag(); });
}

void Vessel::SetVesselCanUse(bool canUse) {
    if (const Ref<Collider> collider = this_Coll2D()) collider->SetEnabled(canUse);
}

Ref<Collider> Vessel::this_Coll2D() const {
    return Get<Collider>();
}
