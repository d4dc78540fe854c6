/*
 * Builds tweens and sequences and steers them through weak handles. Animate and Sequence create a
 * playback with Started, which puts it in the run's Tweens, and that list or a timeline keeps it
 * alive. The handle's methods go through IfAlive, which skips a playback that is gone, killed or
 * without its target. A Timeline is itself a playback whose Show plays its steps or takes them
 * back, so sequences can be placed inside sequences.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"
#include "engine/tween/playback.h"

namespace {

/// The change of one value.
class Change : public Playback {
public:
    Change(Owner target, float seconds, PooledFunction<Stepper()> begin)
        : Playback(target, seconds), begin_(std::move(begin)) {}

private:
    void Show(float share, int laps, Heading) override {
        // Start values are read at the first showing and kept for good: a restart goes back to
        // those, not to where the target stands by then.
        if (!step_) step_ = begin_();
        // An incremental loop adds its whole passes: a share of 0.25 after two laps steps to 2.25.
        step_(share + static_cast<float>(laps));
    }

    PooledFunction<Stepper()> begin_;
    Stepper step_;
};

/// The steps of a sequence, each with the time at which it starts.
class Timeline : public Playback {
public:
    // The length starts at 0 and grows with each Reserve.
    explicit Timeline(Owner owner) : Playback(owner, 0) { easing = Linear; }

    float End() const { return passSeconds_; }
    float LastStart() const { return lastStart_; }

    void Reserve(float from, float seconds) {
        lastStart_ = from;
        passSeconds_ = std::max(passSeconds_, from + seconds);
    }

    void Place(float at, const std::shared_ptr<Playback>& playback) {
        if (!playback) return;
        playback->inSequence = true;
        // An endless step would make the timeline itself infinitely long, so it plays once.
        if (playback->passes == kForever) playback->passes = 1;
        Reserve(at, playback->delay + static_cast<float>(playback->Length()));
        // PlayTo knows nothing of the delay, so it is folded into the start: placed at 1 with a
        // delay of 0.5 and a length of 2, a step starts at 1.5 and the timeline reaches to 3.5. A
        // delay changed later no longer moves the step.
        const Step step{at + playback->delay, playback};
        // Sorted by start, and equal starts stay in the order they were placed, which Show relies
        // on to stop at the first step that is not due.
        steps_.insert(std::ranges::upper_bound(steps_, step.start, {}, &Step::start), step);
    }

private:
    struct Step {
        float start;
        std::shared_ptr<Playback> playback;
        bool reached = false;
    };

    void Show(float share, int, Heading heading) override {
        const float now = share * passSeconds_;
        // Lets the loop below notice that a callback has shown this timeline anew, after which
        // `now` is out of date.
        const int visit = ++visits_;
        // Steps that an ease has overshot are taken back just like those of a backward pass.
        for (size_t i = steps_.size(); i-- > 0;) {
            Step& step = steps_[i];
            if (!step.reached || (heading == Heading::Onward && now >= shown_)) continue;
            step.playback->ReturnTo(now - step.start);
            // A step taken back to its very start counts as not reached, and later backward passes
            // leave it alone until it is played again.
            step.reached = now > step.start;
        }
        shown_ = now;
        if (heading == Heading::Back) return;
        // A step's callback may kill or rewind the sequence.
        for (size_t i = 0; i < steps_.size() && steps_[i].start <= now && !killed && visit == visits_; ++i) {
            steps_[i].reached = true;
            // A step that is already complete ignores this, so its callback does not run again
            // until ReturnTo has reopened it.
            if (steps_[i].playback->IsAlive()) steps_[i].playback->PlayTo(now - steps_[i].start);
        }
    }

    std::vector<Step, PoolAllocator<Step>> steps_;
    float lastStart_ = 0;
    float shown_ = 0;
    int visits_ = 0;
};

template <class Kind, class... Arguments>
std::shared_ptr<Playback> Started(Arguments&&... arguments) {
    auto playback = std::allocate_shared<Kind>(PoolAllocator<Kind>(), std::forward<Arguments>(arguments)...);
    PerRun<Tweens>().Add(playback);
    return playback;
}

// The lock keeps the playback alive while the action runs. The cast to Kind is unchecked: Timeline
// is right only for handles made by Sequence.
template <class Kind = Playback, class Action>
void IfAlive(const std::weak_ptr<Playback>& handle, Action action) {
    const auto playback = handle.lock();
    if (playback && playback->IsAlive()) action(static_cast<Kind&>(*playback));
}

}  // namespace

Tween Tween::Ease(Easing easing) const {
    IfAlive(playback_, [&](Playback& playback) { playback.easing = easing; });
    return *this;
}

Tween Tween::Delay(float seconds) const {
    IfAlive(playback_, [&](Playback& playback) { playback.delay = std::max(0.f, seconds); });
    return *this;
}

Tween Tween::Loops(int passes, LoopType type) const {
    IfAlive(playback_, [&](Playback& playback) {
        // Any negative number means forever, and 0 counts as one pass.
        playback.passes = passes < 0 ? kForever : std::max(1, passes);
        playback.loopType = type;
    });
    return *this;
}

Tween Tween::Keep() const {
    IfAlive(playback_, [](Playback& playback) { playback.kept = true; });
    return *this;
}

Tween Tween::WhileShown() const {
    IfAlive(playback_, [](Playback& playback) { playback.shownGate = playback.TargetObject(); });
    return *this;
}

Tween Tween::OnComplete(CallBack<> callBack) const {
    IfAlive(playback_, [&](Playback& playback) { playback.onComplete = std::move(callBack); });
    return *this;
}

Tween Tween::OnUpdate(CallBack<> callBack) const {
    IfAlive(playback_, [&](Playback& playback) { playback.onUpdate = std::move(callBack); });
    return *this;
}

Tween Tween::Pause() const {
    IfAlive(playback_, [](Playback& playback) { playback.paused = true; });
    return *this;
}

Tween Tween::Play() const {
    IfAlive(playback_, [](Playback& playback) { playback.paused = playback.backwards = false; });
    return *this;
}

void Tween::PlayBackwards() const {
    IfAlive(playback_, [](Playback& playback) {
        playback.paused = false;
        playback.backwards = true;
    });
}

void Tween::Rewind() const {
    IfAlive(playback_, [](Playback& playback) { playback.Rewind(); });
}

void Tween::Restart() const {
    // Rewind leaves the tween paused and its delay to be waited out again, so Play has to come
    // second.
    Rewind();
    Play();
}

void Tween::Complete() const {
    IfAlive(playback_, [](Playback& playback) {
        // An endless tween has no end to jump to and is left as it is.
        if (std::isfinite(playback.Length())) playback.PlayTo(playback.Length());
    });
}

void Tween::Kill() const {
    IfAlive(playback_, [](Playback& playback) { playback.killed = true; });
}

bool Tween::IsActive() const {
    const auto playback = playback_.lock();
    return playback && playback->IsAlive();
}

bool Tween::IsPlaying() const {
    const auto playback = playback_.lock();
    // A kept tween that has ended still counts as playing while it runs backwards; Advance pauses
    // it on reaching the start.
    return IsActive() && !playback->paused && (playback->backwards || !playback->IsComplete());
}

float Tween::Duration() const {
    const auto playback = playback_.lock();
    return playback ? playback->delay + static_cast<float>(playback->Length()) : 0;
}

Tween::operator Wait() const {
    // The captured handle is weak and does not prolong the tween. A paused tween also lets the
    // routine go on.
    return Until([tween = *this] { return !tween.IsPlaying(); });
}

Sequence::Sequence(Owner owner) : Tween(Started<Timeline>(owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
    IfAlive<Timeline>(playback_, [&](Timeline& timeline) { Insert(timeline.End(), tween); });
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    // The last start is that of whatever was reserved last, so after Wait this joins the beginning
    // of the wait.
    IfAlive<Timeline>(playback_, [&](Timeline& timeline) { Insert(timeline.LastStart(), tween); });
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    IfAlive<Timeline>(playback_, [&](Timeline& timeline) { timeline.Place(atSeconds, tween.playback_.lock()); });
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    IfAlive<Timeline>(playback_, [&](Timeline& timeline) { timeline.Reserve(timeline.End(), seconds); });
    return *this;
}

Sequence Sequence::Call(std::function<void()> action) const {
    IfAlive(playback_, [&](Playback& timeline) {
        // A call is a tween of no length that shows nothing; its completion runs the action, and
        // only while the sequence's owner lives.
        Append(Animate(timeline.target, 0, [] { return [](float) {}; }).OnComplete(timeline.target, std::move(action)));
    });
    return *this;
}

Tween Animate(Owner target, float seconds, PooledFunction<Stepper()> begin) {
    return Tween(Started<Change>(target, seconds, std::move(begin)));
}

void KillTweensOf(Ref<Object> object) {
    PerRun<Tweens>().KillAllOf(object);
}
