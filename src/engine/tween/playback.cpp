/*
 * Turns frame time into eased shares of a pass. Tweens::Update hands each running playback the
 * frame's seconds; Advance uses up the delay, then PlayTo or ReturnTo moves the clock through
 * Travel and ShowPass to the subclass's Show. Callbacks may kill or rewind a playback halfway, so
 * the code checks its state again after calling out.
 */
#include "engine/tween/playback.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

Playback::Playback(Owner target, float seconds)
    : target(target), passSeconds_(std::max(0.f, seconds)), bornFrame_(Time::Frame()) {}

Ref<Object> Playback::TargetObject() const {
    const auto component = target.As<Component>();
    return component ? component->object : target.As<Object>();
}

double Playback::Length() const {
    if (passSeconds_ == 0) return 0;
    return passes == kForever ? std::numeric_limits<double>::infinity() : double{passSeconds_} * passes;
}

void Playback::Advance(float seconds) {
    if (paused || seconds == 0 || (shownGate && !shownGate->IsShown())) return;
    if (backwards) {
        ReturnTo(time_ - seconds);
        paused = time_ == 0;
        return;
    }
    // Without a length it would end on its first step, so it sits out the frame in which it was
    // made.
    if (complete_ || (Length() == 0 && Time::Frame() == bornFrame_)) return;

    const double stillToWait = delay - waited_;
    waited_ = std::min<double>(delay, waited_ + seconds);
    // Only what the delay leaves over is played: with 0.1 s still to wait, a step of 0.2 s plays
    // 0.1 s.
    if (seconds + Time::kTolerance >= stillToWait) PlayTo(time_ + seconds - stillToWait);
}

void Playback::PlayTo(double time) {
    if (complete_) return;
    const bool arrives = time + Time::kTolerance >= Length();
    begun_ = true;
    Travel(arrives ? Length() : std::max(0.0, time), Heading::Onward);
    if (!killed) onUpdate();
    // A call on the way may have killed or restarted it.
    if (!arrives || killed || time_ != Length()) return;

    complete_ = true;
    // Marked before the callback runs, which therefore finds the tween already over. One in a
    // sequence stays alive, so that the sequence can take it back and play it again.
    killed = !kept && !inSequence;
    onComplete();
}

void Playback::ReturnTo(double time) {
    time = std::max(0.0, time);
    // Before its first step there is nothing to undo, and a time at or past the end is no way
    // back. Time 0 passes even without a length, which lets a finished call run again.
    if (!begun_ || (time >= Length() && time > 0)) return;
    complete_ = false;
    Travel(time, Heading::Back);
}

void Playback::Rewind() {
    ReturnTo(0);
    waited_ = 0;
    backwards = false;
    paused = true;
}

void Playback::Travel(double time, Heading heading) {
    time_ = time;
    const bool onward = heading == Heading::Onward;
    if (passSeconds_ == 0) return ShowPass(0, onward, heading);

    int pass = static_cast<int>(time / passSeconds_);
    if (passes != kForever) pass = std::min(pass, passes - 1);
    // Every pass on the way is played out, so that a sequence misses none of its steps.
    while (pass_ != pass && time_ == time) {
        // From 0.5 to 2.25 in passes of 1 s, this shows pass 0 at its end, pass 1 at its start and
        // end, then pass 2 at its start; the line after the loop shows pass 2 at 0.25.
        const int left = std::exchange(pass_, pass_ + (pass > pass_ ? 1 : -1));
        ShowPass(left, onward, heading);
        if (onward && loopType != Yoyo) ShowPass(pass_, 0, Heading::Back);
    }
    if (time_ == time) ShowPass(pass, time >= Length() ? 1 : static_cast<float>(time / passSeconds_ - pass), heading);
}

void Playback::ShowPass(int pass, float share, Heading heading) {
    if (!IsAlive()) return;
    // Odd passes run mirrored: a share of 0.25 is shown as 0.75, and going onward in time means
    // going back in the pass.
    if (loopType == Yoyo && pass % 2 == 1) {
        share = 1 - share;
        heading = heading == Heading::Onward ? Heading::Back : Heading::Onward;
    }
    Show(Eased(easing, share), loopType == Incremental ? pass : 0, heading);
}

void Tweens::Update() {
    // Tweens that callbacks start meanwhile take their first step in the next frame.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        Playback& playback = *running_[i];
        if (playback.inSequence || !playback.IsAlive()) continue;
        Guarded(playback.target, [&] { playback.Advance(Time::Delta()); });
    }
    // A tween placed in a sequence leaves this list, since its timeline holds and steps it from
    // then on.
    std::erase_if(running_, [](const auto& playback) { return playback->inSequence || !playback->IsAlive(); });
}

void Tweens::KillAllOf(Ref<Object> object) {
    for (const auto& playback : running_) {
        // Only marked here, so the list keeps its size even when a callback asks for this during
        // Update.
        if (playback->TargetObject() == object) playback->killed = true;
    }
}
