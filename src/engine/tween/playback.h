#pragma once

#include <vector>

#include "engine/tween/tween.h"

/// The clock of one tween: its delay, loops and direction. Subclasses show a moment of one pass.
class Playback {
public:
    Owner target;
    /// When set, time passes only while this object is shown.
    Ref<Object> shownGate;
    Easing easing = Easing::Unset;
    float delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    bool kept = false;
    bool paused = false;
    bool backwards = false;
    bool killed = false;
    bool inSequence = false;
    CallBack<> onComplete;
    CallBack<> onUpdate;

    Playback(Owner target, float seconds);
    virtual ~Playback() = default;

    bool IsAlive() const { return !killed && target; }
    bool IsComplete() const { return complete_; }
    /// The target, or the object that it sits on.
    Ref<Object> TargetObject() const;
    /// Of all passes, without the delay.
    double Length() const;

    void Advance(float seconds);
    /// Plays up to `time`, which counts from the end of the delay, with the calls on the way.
    void PlayTo(double time);
    /// Goes back to `time` without any call.
    void ReturnTo(double time);
    void Rewind();

protected:
    enum class Heading { Onward, Back };
    /// `share` is eased; `laps` is how many whole passes an incremental loop has added.
    virtual void Show(float share, int laps, Heading heading) = 0;

    float passSeconds_;

private:
    void Travel(double time, Heading heading);
    void ShowPass(int pass, float share, Heading heading);

    double time_ = 0;
    double waited_ = 0;
    int pass_ = 0;
    bool begun_ = false;
    bool complete_ = false;
    int bornFrame_;
};

/// All tweens of the run, stepped oldest first, so that the later of two on one property wins.
class Tweens {
public:
    Tweens() { running_.reserve(kUsualMost); }
    void Add(std::shared_ptr<Playback> playback) { running_.push_back(std::move(playback)); }
    void Update();
    void KillAllOf(Ref<Object> object);

private:
    /// More than a busy room runs at once, so that the list never grows while it plays.
    static constexpr size_t kUsualMost = 512;

    std::vector<std::shared_ptr<Playback>> running_;
};
