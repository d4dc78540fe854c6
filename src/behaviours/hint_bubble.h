#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

/// A bubble that pops up, pulses, shrinks away and comes back, for as long as it is enabled.
class HintBubble : public Component {
public:
    /// The least and most seconds that it shows, and that it stays away.
    Vec2 duration{6, 8}, spacing{2, 3};
    /// The range of its pulse.
    Vec2 minMaxScale{0.9f, 1.1f};
    Event<> onShowHint, onHideHint;
    Ref<Object> hintBubble;

    void Describe(Fields& fields) override;
    void Awake() override { hintBubble->SetLocalScale(0); }
    void OnEnable() override { ShowHint(0); }
    void OnDisable() override;

    void ShowHint(float delayHint);
    /// Stops it coming back.
    void HideHint(CallBack<> onFin = {});

private:
    Routine ComeAndGo(float delay);
    Tween ScaleBubble(float scale, float seconds);
    Tween Shrink();

    RoutineHandle bubbleCoro;
    TweenSlot bubbleScaleTween;
};
