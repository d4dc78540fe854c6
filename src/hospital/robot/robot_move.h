#pragma once

#include <optional>

#include "engine/tween/tween_slot.h"
#include "interaction/tap_target.h"

class FishMoveRange;
class JiQiRen;
class Renderer;

/// Makes a robot companion glide from point to point of its area while its room is shown, and rest at each only where
/// it hides none of `keepClear`. Its move button stops it; a robot stopped so sets off again by itself while no
/// function has been opened.
class JiQiRenMove : public Component {
public:
    Ref<MyCollButton> MoveCtrlBtn;
    Ref<FishMoveRange> fishMoveRange;
    /// Units a second.
    float swimSpeed = 2;
    /// What the robot may pass in front of but never rests before, such as the lift's arch.
    std::vector<Ref<Renderer>> keepClear;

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
    /// A point of its area to go to and rest at, clear of `keepClear` if a few draws find one; none from an area with
    /// no inside.
    std::optional<Vec2> NextStop() const;
    /// Whether the robot, standing at `x`, would hide some of `keepClear`.
    bool WouldHide(float x) const;
    /// Where the robot as it is drawn now reaches to, left and right.
    Rect Drawn() const;
    /// Moves a robot that stands where it would hide something to the nearest place of its area that hides nothing;
    /// says whether it moved.
    bool StandClear();
    Routine Swimming();
    Routine WaitAutoSwim();

    Ref<JiQiRen> jiQiRen;
    TweenSlot moveTween;
};
