#pragma once

#include <array>

#include "core/util/countdown.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

class CharaNeed;

/// The dial round a patient's need. It starts from zero whenever it is shown, and makes a ghost when it has gone round.
class WheelRotate : public Component {
public:
    /// Seconds for the whole turn.
    static constexpr int TotalDuration = 360;

    void Check(Problems& problems) const override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Gives back half of the time that has passed.
    void RestCount();

private:
    void CountFrom(int second);
    void SecondCall();
    /// Sets the mark, the warning and the mask to the count.
    void ShowCount() const;

    Ref<CharaNeed> charaNeed;
    /// The stage marks, one of which rides on the wheel.
    std::array<Ref<Object>, 4> flags;
    Ref<Object> red;
    Ref<Renderer> WhiteMask;

    CountDown_C myCountDown{true};
    /// The second that the next tick stands for.
    int count = 0;
    TweenSlot rotateTween;
};

/// Keeps a sign readable while whatever carries it turns or lies down, and lowers it as far as it must to stay below
/// the top of the view, so that a patient lifted high still shows its need. A patient above the view keeps its sign.
class StayUpright : public Component {
public:
    void Start() override { rest = object->LocalPosition(); }
    void LateUpdate() override;

private:
    Vec3 rest;
};
