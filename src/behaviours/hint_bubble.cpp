/*
 * Runs a bubble through an endless cycle in one routine, with its size driven through one tween
 * slot. ShowHint starts the cycle afresh, while HideHint ends it and shrinks the bubble from
 * whatever size it has.
 */
#include "behaviours/hint_bubble.h"

#include "engine/base/random.h"
#include "engine/tween/scales.h"

REGISTER(HintBubble);

namespace {

/// Keeps the bubbles of one room out of step.
constexpr float kLongestFirstWait = 3;
constexpr float kPopSeconds = 0.4f, kPulseSeconds = 1, kShrinkSeconds = 0.3f;

}  // namespace

void HintBubble::Describe(Fields& fields) {
    FIELDS(duration, spacing, minMaxScale, onShowHint, onHideHint, hintBubble);
}

void HintBubble::OnDisable() {
    if (hintBubble) HideHint();
}

void HintBubble::ShowHint(float delayHint) {
    bubbleCoro.Stop();
    bubbleCoro = RunEvenHidden(ComeAndGo(delayHint));
}

// The caller's `onFin` marks the end of this shrink; onHideHint is raised by the cycle's own
// shrinks.
void HintBubble::HideHint(CallBack<> onFin) {
    bubbleCoro.Stop();
    Shrink().OnComplete(std::move(onFin));
}

Routine HintBubble::ComeAndGo(float delay) {
    co_await Seconds(delay + Random::Real(0, kLongestFirstWait));
    while (true) {
        ScaleBubble(minMaxScale.y, kPopSeconds).OnComplete(this, [this] {
            ScaleBubble(minMaxScale.x, kPulseSeconds).Ease(InOutSine).Loops(kForever, Yoyo);
        });
        onShowHint();
        // The wait counts from the start of the pop: 6 seconds shown include 0.4 of popping, so
        // the pulse gets 5.6.
        co_await Seconds(Random::Real(duration.x, duration.y));
        Shrink().OnComplete(this, [this] { onHideHint(); });
        co_await Seconds(Random::Real(spacing.x, spacing.y));
    }
}

Tween HintBubble::ScaleBubble(float scale, float seconds) {
    // The pulse loops for ever, so the shrink must take over its slot, or both would set the
    // scale.
    return bubbleScaleTween.Replace(Scale(hintBubble, scale, seconds));
}

Tween HintBubble::Shrink() {
    return ScaleBubble(0, kShrinkSeconds).Ease(InBack);
}
