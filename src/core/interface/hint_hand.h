#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

class Particles;

/// A hand that taps again and again, to show the child where to touch. It has the children "Hand" and "ClickHint".
/// It stands aside while a panel dims the room, and comes back when the panel has gone.
class HintHand : public Component {
public:
    bool playOnStart = false;

    void ClickHint();
    /// Leaves the hand upright, and visible.
    void StopClickHint();
    /// Stops, and goes away.
    void Dismiss();

    void HandsDown(float delayDown, bool showClickEffect);
    void HandsUp(float delayUp, CallBack<> onUped = {});

    void Describe(Fields& fields) override;
    void Loaded() override;
    void Check(Problems& problems) const override;
    void Start() override;
    void LateUpdate() override;

private:
    Routine TapForEver();
    Tween Turn(float from, float to, float delay);

    Ref<Object> hand_Tf;
    Ref<Particles> Click_Partic;
    TweenSlot handRotateTween;
    RoutineHandle clickCoro;
    bool covered_ = false;
};

/// Pulls the particles of a burst that have come to rest into a target, then switches its object off.
class ParMove : public Component {
public:
    Ref<Object> target;
    float speed = 5;
    float delayTime = 1;

    /// Starts the burst, and the pull after `delayTime`.
    void Play();
    /// The particles live in the target's space from now on.
    void SetTarget(Ref<Object> newTarget);

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnEnable() override { Play(); }
    void Update() override;
    void OnDisable() override { ParCanMove = false; }

private:
    bool ParCanMove = false;
    bool inTargetSpace = false;
};
