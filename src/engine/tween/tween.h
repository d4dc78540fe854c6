#pragma once

#include <functional>
#include <memory>

#include "engine/base/pooled_function.h"

#include "engine/scene/routine.h"
#include "engine/tween/easing.h"

class Object;
class Playback;

/// What a looping tween does on each further pass: start over, come back, or go on from where the last one ended.
NAMED_ENUM(LoopType, Restart, Yoyo, Incremental);
using LoopType::Incremental, LoopType::Yoyo;

/// A number of loops that never runs out.
constexpr int kForever = -1;

/// A handle to a change over time, as the verbs of verbs.h return it. A tween runs whether or not anybody keeps its
/// handle, also while its target is hidden, and dies with that target. An empty or stale handle does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<Playback>& playback) : playback_(playback) {}

    Tween Ease(Easing easing) const;
    /// The start value is read when the delay ends.
    Tween Delay(float seconds) const;
    /// `passes` in all (out and back is two), or kForever.
    Tween Loops(int passes, LoopType type = LoopType::Restart) const;
    /// Outlives its end, to be restarted or played backwards.
    Tween Keep() const;
    /// Stands still while its object is hidden.
    Tween WhileShown() const;

    /// Not called when the tween is killed or the callback's owner is gone.
    Tween OnComplete(CallBack<> callBack) const;
    Tween OnUpdate(CallBack<> callBack) const;
    template <class Pointer, class Action>
    Tween OnComplete(Pointer owner, Action action) const {
        return OnComplete({owner, std::move(action)});
    }
    template <class Pointer, class Action>
    Tween OnUpdate(Pointer owner, Action action) const {
        return OnUpdate({owner, std::move(action)});
    }

    Tween Pause() const;
    /// Forwards from where it stands.
    Tween Play() const;
    /// From where it stands back to its start, where it waits. Only a kept tween is still there after its end.
    void PlayBackwards() const;
    /// Back to its start value at once, paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end and calls back.
    void Complete() const;
    /// Stops where it stands, for good, without calling back.
    void Kill() const;

    /// Neither killed nor over.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds from start to end, with its delay and loops.
    float Duration() const;
    /// Lets a routine `co_await` the tween, until it has ended or been stopped.
    operator Wait() const;

protected:
    std::weak_ptr<Playback> playback_;

    friend class Sequence;
};

/// Tweens, waits and calls in a row, steered as one tween:
/// `Sequence(this).Append(Move(lid, up, 0.2f)).Join(Rotate(lid, 30, 0.2f)).Wait(1).Call([this] { Ring(); })`.
/// It dies with its owner. Its own ease is linear.
class Sequence : public Tween {
public:
    explicit Sequence(Owner owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(std::function<void()> action) const;
};

/// Shows a change at a share of its way. Eases and incremental loops take the share outside [0, 1].
using Stepper = PooledFunction<void(float share)>;

/// What every verb is made of: `begin` runs once, when the delay ends, to read the start values.
Tween Animate(Owner target, float seconds, PooledFunction<Stepper()> begin);

/// Kills every tween of an object and of its components.
void KillTweensOf(Ref<Object> object);
