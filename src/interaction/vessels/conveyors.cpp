/*
 * Carries items along a chain of points, or hands them straight on to another vessel. On a
 * conveyor, a drop is snapped to the nearest segment, boards in 0.3 s, and then MoveToNext calls
 * itself from the completion of its own tween until the index leaves the range of points. The
 * relay uses PassThrough to free the item before it offers it to its target.
 */
#include "interaction/vessels/conveyors.h"

#include "core/sound/sounds/handling.h"
#include "core/util/polygon_geometry.h"
#include "interaction/ground_line.h"
#include "interaction/hit_sth.h"
#include "interaction/vessels/seats.h"

REGISTER(ConveyorVessel);
REGISTER(EndToTargetVessel);

namespace {

constexpr float kBoardSeconds = 0.3f;

SoundType RideSound(_MyTitleEnum rider) {
    switch (rider) {
        case _MyTitleEnum::justCharacter: return Sound::huaTi;
        case _MyTitleEnum::robotQiu: return Sound::elementBallEnter;
        default: return kNoSound;
    }
}

}  // namespace

void ConveyorVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(speed, direction, onMoveFinished);
}

void ConveyorVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    // MoveToNext divides by speed, and HowDoInVessel starts its search from the segment between
    // points 0 and 1.
    problems.Require(pointCount >= 2 && speed > 0, "a conveyor needs a speed and at least two points");
}

void ConveyorVessel::Start() {
    onChildAdded.Add(this, [this](Ref<Goods> goods) { CharacterSitDown(goods, true); });
    onChildRemoved.Add(this, [this](Ref<Goods> goods) { CharacterSitDown(goods, false); });
}

void ConveyorVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) {
    const std::vector<Vec2> path = LandingPoints();
    const auto distanceTo = [&](int end) { return MyHelper::pointToLineDist(dropPos.xy(), path[end - 1], path[end]); };
    int nearest = 1;
    for (int end = 2; end < pointCount; ++end) {
        // Segment `end` runs from point end - 1 to point end; on a tie the earlier segment stays.
        if (distanceTo(end) < distanceTo(nearest)) nearest = end;
    }

    const Vec2 place = object->ToLocal(MyHelper::pointToLineDist_Point(dropPos.xy(), path[nearest - 1], path[nearest]));
    HitSth::SortingGoods(this, {place, 0}, inGoods);
    inGoods->KillMoves();
    inGoods->MoveLocalTo(place, kBoardSeconds).OnComplete(this, [=, this] { ChuanSong(inGoods, nearest); });
}

// With segmentEnd 2, a ride to the right heads for point 2 first and one to the left for point 1.
// The sound follows the vessel's own Mytitle, not the item, and its single handle means that a new
// ride cuts off the sound of the last.
void ConveyorVessel::ChuanSong(Ref<Goods> goods, int segmentEnd) {
    sourceItem.Stop();
    sourceItem = PlaySound(RideSound(Mytitle));
    MoveToNext(goods, direction == Direction::right ? segmentEnd : segmentEnd - 1);
}

void ConveyorVessel::MoveToNext(Ref<Goods> goods, int index) {
    const Vec2 point = Child(index)->LocalPosition().xy();
    // Time follows distance, so 3 units at speed 1.5 take 2 s and the pace stays even across
    // uneven segments.
    const float seconds = Distance(goods->object->LocalPosition().xy(), point) / speed;
    goods->MoveLocalTo(point, seconds).Ease(Linear).OnComplete(this, [=, this] {
        const int next = direction == Direction::right ? index + 1 : index - 1;
        if (next >= 0 && next < pointCount) return MoveToNext(goods, next);
        CharacterSitDown(goods, false);
        onMoveFinished(goods);
    });
    StepMoved(goods, index);
}

void ConveyorVessel::CharacterSitDown(Ref<Goods> goods, bool isSitDown) {
    SetSeated(goods, isSitDown);
}

void EndToTargetVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(targetVessel, isReInVessel);
}

void EndToTargetVessel::Reset() {
    onlyInclude = true;
    ObjInVessel = false;
    putInEase = Easing::Unset;
}

void EndToTargetVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) {
    const Vec3 exit = PassThrough(this, inGoods, dropPos);
    if (targetVessel && targetVessel->CanInVessel(inGoods)) {
        targetVessel->InVessel(inGoods, exit);
    } else if (isReInVessel) {
        inGoods->HitVessel(exit.xy());
    } else {
        MyGroundLine::DropDown(inGoods, exit);
    }
}

Vec3 PassThrough(Ref<Vessel> relay, Ref<Goods> goods, Vec3 dropPos) {
    // Worked out while the item is still in the relay, before OutVessel takes it out.
    const Vec3 exit = relay->object->ToWorld(HitSth::LandingPoint(goods, dropPos, relay));
    goods->OutVessel(false);
    return exit;
}
