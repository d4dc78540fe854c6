#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/tween/tween.h"
#include "interaction/goods.h"

class Vessel;

/// A magic staircase between three landings. A step waits on one of them; whatever lands on it makes a path of steps
/// grow to another landing, and whatever reaches the far landing makes the path fold away behind it and a new one grow
/// on, round the three landings, never straight back.
class Sc_Stair : public Component {
public:
    /// The ways between the landings A, B and C, named by where they start and end.
    NESTED_ENUM(StepWayEnum, none, AB, AC, BA, BC, CA, CB);

    /// One step that stands now.
    struct WayStairData {
        Ref<Object> point;
        Ref<Vessel> vessel;
        Tween scaleTween;
    };

    /// A step: an object with a drop target and a sorting group, taken from the pool and given back to it.
    Template stairObj;
    /// The way last built. It ends at landing A, where the first step waits.
    StepWayEnum wayType = StepWayEnum::BA;
    /// The places of the steps from landing A to B, A to C and B to C, landings included.
    std::vector<Ref<Object>> ABPoints, ACPoints, BCPoints;
    /// The steps that stand, in walking order; the last is on the far landing.
    std::vector<WayStairData> wayPointsData;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// Something has landed on the waiting step: a path grows from it.
    void ChildAddedFin(Ref<Goods> inGoods);
    /// A path grows by any way from the waiting landing but those excluded.
    void ChildAddedFin(Ref<Goods> inGoods, std::vector<StepWayEnum> exWayTypes);
    /// Something has reached the far landing: the rest falls off, and the path folds away and grows on.
    void ForceNewStairs(Ref<Goods> inGoods);
    /// Something has left a step: once the path holds nothing, it folds away.
    void ChildRemoved(Ref<Goods> outGoods);
    void ChildRemoved(Ref<Goods> outGoods, const CallBack<>& onFin);

    void VesselAddedFinEvent(bool isAdded);
    void VesselRemovedEvent(bool isAdded);
    /// Lower steps are drawn in front.
    void SortingStairs(Ref<Vessel> vessel);
    /// Grows the path from its start outwards, or folds it away from its start towards the far landing.
    void StairAnim(bool isShow);

    /// The places of a way, from its start to its end.
    std::vector<Ref<Object>> PointsOf(StepWayEnum way) const;
    static StepWayEnum Reversed(StepWayEnum way);

private:
    WayStairData MakeStep(Ref<Object> point);
    /// Folds the path away; only the far landing's step stays, and waits.
    void FoldAway(const CallBack<>& onFin);
    void FoldedAway(const CallBack<>& onFin);
    void SetStepsCanUse(bool canUse);

    // From the arrival on the far landing, or the last item leaving, until the far landing's step waits again, the
    // steps take nothing and every further arrival or leaving is ignored: a second fold would take the steps twice.
    bool tearingDown_ = false;
};
