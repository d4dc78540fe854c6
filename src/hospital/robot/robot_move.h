#pragma once

#include "engine/tween/tween_slot.h"
#include "interaction/tap_target.h"

class FishMoveRange;
class JiQiRen;

/// Makes a robot companion glide from point to point of its area while its room is shown. Its move button stops it;
/// a robot stopped so sets off again by itself while no function has been opened.
class JiQiRenMove : public Component {
public:
    Ref<MyCollButton> MoveCtrlBtn;
    Ref<FishMoveRange> fishMoveRange;
    /// Units a second.
    float swimSpeed = 2;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartSwim();
    void StopSwim();

private:
    void MoveTap();
    Routine Swimming();
    Routine WaitAutoSwim();

    Ref<JiQiRen> jiQiRen;
    TweenSlot moveTween;
};
