/*
 * Builds a flight of steps between three landings whenever something is put on the waiting step,
 * and folds it away behind whatever climbs it. At rest there is one step, listening for arrivals.
 * ChildAddedFin chooses a way and lays its steps; after that, either the last step is reached and
 * ForceNewStairs clears the flight and builds on, or the lower steps empty and ChildRemoved folds
 * it. Both go through FoldAway, which leaves only the last step, so wayPointsData is never empty
 * after Start, and its first entry is where the next flight begins.
 */
#include "quest/school/self_building_stairs.h"

#include <algorithm>
#include <cmath>

#include "core/game_object_pool.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sorting_group.h"
#include "engine/tween/scales.h"
#include "interaction/vessel.h"

REGISTER(Sc_Stair);

namespace {

constexpr float kStepSeconds = 0.4f, kStepStagger = 0.2f, kFallOffSeconds = 0.2f;
constexpr int kFrontOrder = 1000, kOrderPerUnit = 100;

using Way = Sc_Stair::StepWayEnum;
constexpr Way kWays[] = {Way::AB, Way::AC, Way::BA, Way::BC, Way::CA, Way::CB};

char StartOf(Way way) {
    return EnumName(way)[0];
}
char EndOf(Way way) {
    return EnumName(way)[1];
}

// The overloads that the steps' events call.
constexpr void (Sc_Stair::*kOnArrival)(Ref<Goods>) = &Sc_Stair::ChildAddedFin;
constexpr void (Sc_Stair::*kOnLeaving)(Ref<Goods>) = &Sc_Stair::ChildRemoved;

}  // namespace

void Sc_Stair::Describe(Fields& fields) {
    FIELDS(stairObj, wayType, ABPoints, ACPoints, BCPoints);
}

void Sc_Stair::Check(Problems& problems) const {
    REQUIRE_FIELDS(stairObj);
    for (const auto* points : {&ABPoints, &ACPoints, &BCPoints}) {
        problems.Require(points->size() >= 2, "needs at least two places on each way");
    }
    if (ABPoints.size() < 2 || ACPoints.size() < 2 || BCPoints.size() < 2) return;
    problems.Require(ABPoints.front() == ACPoints.front() && ABPoints.back() == BCPoints.front() &&
                         ACPoints.back() == BCPoints.back(),
                     "its ways must meet at the same three landings");
    // The next way starts where wayType ends, so BA or CA must be set for the first flight to
    // leave from A.
    problems.Require(wayType != StepWayEnum::none && EndOf(wayType) == 'A',
                     "its first step waits on landing A, so the last way must end there");
}

void Sc_Stair::Start() {
    const Ref<Object> landingA = ABPoints.front();
    WayStairData first;
    first.point = landingA;
    first.vessel = GameObjectPool::Instance()->CreateObject(stairObj, landingA->Position(), object)->Get<Vessel>();
    wayPointsData = {first};
    VesselAddedFinEvent(true);
}

std::vector<Ref<Object>> Sc_Stair::PointsOf(StepWayEnum way) const {
    const char from = StartOf(way), to = EndOf(way);
    const char first = std::min(from, to), second = std::max(from, to);
    // The two letters in order name the list: BA gives A and B, so ABPoints, turned round below to
    // run from B to A.
    std::vector<Ref<Object>> points = first == 'B' ? BCPoints : second == 'B' ? ABPoints : ACPoints;
    // BA, CA and CB read their list backwards.
    if (from > to) std::ranges::reverse(points);
    return points;
}

Sc_Stair::StepWayEnum Sc_Stair::Reversed(StepWayEnum way) {
    if (way == Way::none) return way;
    return *ParseEnum<Way>(std::string{EndOf(way), StartOf(way)});
}

void Sc_Stair::ChildAddedFin(Ref<Goods> inGoods) {
    ChildAddedFin(inGoods, {});
}

void Sc_Stair::ChildAddedFin(Ref<Goods>, std::vector<StepWayEnum> exWayTypes) {
    // Arrivals stop counting while a flight stands, or each thing put on a step would start
    // another.
    VesselAddedFinEvent(false);
    std::vector<Way> candidates;
    for (const Way way : kWays) {
        // From each landing two ways lead on. After AB these are BA and BC, and with BA excluded
        // only BC is left, so one excluded way still leaves a choice.
        if (StartOf(way) == EndOf(wayType) && std::ranges::find(exWayTypes, way) == exWayTypes.end())
            candidates.push_back(way);
    }
    wayType = Random::Pick(candidates);

    const std::vector<Ref<Object>> points = PointsOf(wayType);
    // Point 0 is the landing where the waiting step already stands, so new steps start at point 1.
    for (size_t i = 1; i < points.size(); ++i) wayPointsData.push_back(MakeStep(points[i]));
    // Comes after the new steps are in the list, so that they report departures too.
    VesselRemovedEvent(true);
    wayPointsData.back().vessel->onChildAddedFin.Add(this, &Sc_Stair::ForceNewStairs);
    StairAnim(true);
}

Sc_Stair::WayStairData Sc_Stair::MakeStep(Ref<Object> point) {
    WayStairData step;
    step.point = point;
    const Ref<Object> made = GameObjectPool::Instance()->CreateObject(stairObj, point->Position(), object);
    // Made at no size; StairAnim lets it grow when its turn comes.
    made->SetLocalScale(0);
    step.vessel = made->Get<Vessel>();
    SortingStairs(step.vessel);
    return step;
}

void Sc_Stair::ForceNewStairs(Ref<Goods>) {
    if (tearingDown_) return;
    tearingDown_ = true;
    // The loop below takes things out by itself, and those departures must not start a second
    // folding through ChildRemoved.
    VesselRemovedEvent(false);
    // Off at once, so that nothing lands on a step that is about to go.
    SetStepsCanUse(false);
    // The last step is left out: what has just arrived there stays and is carried into the next
    // flight.
    for (size_t i = 0; i + 1 < wayPointsData.size(); ++i) {
        for (const Ref<Goods>& item : wayPointsData[i].vessel->Contents()) {
            item->OutVessel(false);
            item->DropInGroundLine(item->object->XY());
        }
    }
    const StepWayEnum climbed = wayType;
    After(kFallOffSeconds, [this, climbed] {
        // Nothing new lands on the last step, so no arrival would start the next flight; it is
        // started here by hand, barred from going straight back.
        FoldAway({this, [this, climbed] { ChildAddedFin({}, {Reversed(climbed)}); }});
    });
}

void Sc_Stair::ChildRemoved(Ref<Goods> outGoods) {
    ChildRemoved(outGoods, {});
}

void Sc_Stair::ChildRemoved(Ref<Goods>, const CallBack<>& onFin) {
    if (tearingDown_) return;
    // The last step is not counted. While a lower one still holds something the flight stands;
    // once they are all empty it folds.
    const bool holdsAny = std::any_of(wayPointsData.begin(), wayPointsData.end() - 1,
                                      [](const WayStairData& step) { return step.vessel->itemCount > 0; });
    if (holdsAny) return;
    FoldAway(onFin);
}

void Sc_Stair::FoldAway(const CallBack<>& onFin) {
    tearingDown_ = true;
    SetStepsCanUse(false);
    wayPointsData.back().vessel->onChildAddedFin.Remove(this, &Sc_Stair::ForceNewStairs);
    StairAnim(false);
    if (wayPointsData.size() < 2) return FoldedAway(onFin);
    // The last but one step starts shrinking last, so its end is the end of all. With five steps
    // it starts at 0.6 seconds and is gone at 1.0. StairAnim must have run first, as it sets this
    // tween.
    wayPointsData[wayPointsData.size() - 2].scaleTween.OnComplete(this, [this, onFin] { FoldedAway(onFin); });
}

void Sc_Stair::FoldedAway(const CallBack<>& onFin) {
    // This and the next line run while the folded steps are still in the list, so that they go
    // back to the pool usable and without this flight's handlers.
    VesselRemovedEvent(false);
    SetStepsCanUse(true);
    // Removes from the front until the far step is alone and has become the first entry.
    while (wayPointsData.size() > 1) {
        GameObjectPool::Instance()->MyDestory(wayPointsData.front().vessel->object);
        wayPointsData.erase(wayPointsData.begin());
    }
    VesselAddedFinEvent(true);
    tearingDown_ = false;
    onFin();
}

void Sc_Stair::SetStepsCanUse(bool canUse) {
    for (const WayStairData& step : wayPointsData) step.vessel->SetVesselCanUse(canUse);
}

void Sc_Stair::VesselAddedFinEvent(bool isAdded) {
    for (const WayStairData& step : wayPointsData) {
        if (isAdded) {
            step.vessel->onChildAddedFin.Add(this, kOnArrival);
        } else {
            step.vessel->onChildAddedFin.Remove(this, kOnArrival);
        }
    }
}

void Sc_Stair::VesselRemovedEvent(bool isAdded) {
    for (const WayStairData& step : wayPointsData) {
        if (isAdded) {
            step.vessel->onChildRemoved.Add(this, kOnLeaving);
        } else {
            step.vessel->onChildRemoved.Remove(this, kOnLeaving);
        }
    }
}

void Sc_Stair::SortingStairs(Ref<Vessel> vessel) {
    // Lower steps lie in front: a local y of 1.5 gives order 850, and -2 gives 1200.
    const float lift = float(-kOrderPerUnit) * vessel->object->LocalPosition().y;
    vessel->Get<SortingGroup>()->order = kFrontOrder + int(std::trunc(lift));
}

void Sc_Stair::StairAnim(bool isShow) {
    for (size_t i = 0; i < wayPointsData.size(); ++i) {
        WayStairData& step = wayPointsData[i];
        const float delay = float(i) * kStepStagger;
        if (isShow) {
            step.scaleTween = Scale(step.vessel, 1, kStepSeconds).Delay(delay);
        } else if (i + 1 < wayPointsData.size()) {
            // The last step keeps its size, since the next flight starts from it.
            step.scaleTween = Scale(step.vessel, 0, kStepSeconds).Delay(delay).Ease(InQuad);
        }
    }
}
