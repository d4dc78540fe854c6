#pragma once

#include <string_view>

#include "engine/scene/routine.h"

struct Clip;
class Rig;

/// One run of a clip on a track of a rig.
struct ClipRun {
    const Clip* clip = nullptr;
    int id = 0;
    /// 0 is for ever.
    int times = 0;
    float speed = 1;
    bool backwards = false;
    float fadeSeconds = 0;
    /// While queued: how long after the start of the run before it takes over; 0 waits for the end of a pass.
    float delay = 0;
    CallBack<> onComplete;

    /// How far into the present pass it is, in seconds of the clip.
    float time = 0;
    float age = 0;
    int passesDone = 0;
    bool stopped = false;

    bool IsOver() const { return stopped || (times > 0 && passesDone >= times); }
    /// The place in the clip that it shows, from 0 to 1.
    float Progress() const;
    /// True when a pass has ended.
    bool Advance(float seconds);
};

/// A handle to a clip that a rig plays or has queued, to say more about it:
/// `rig->PlayOnce("wave").FadeIn(0.2f).ThenLoop("moren")`. Once another clip has taken over, it does nothing.
class ClipPlay {
public:
    ClipPlay() = default;

    /// 0 is for ever.
    ClipPlay Times(int times) const;
    /// Blends over from the pose of the clip before.
    ClipPlay FadeIn(float seconds) const;
    ClipPlay Speed(float speed) const;
    /// Runs from its last frame to its first.
    ClipPlay Backwards() const;
    /// Starts at this place of the clip, from 0 to 1. Say `Backwards` first.
    ClipPlay From(float progress) const;

    /// When its last pass ends; not if something replaces it before, or the owner is gone.
    ClipPlay OnComplete(CallBack<> callBack) const;
    template <class Pointer, class Action>
    ClipPlay OnComplete(Pointer owner, Action action) const {
        return OnComplete({owner, std::move(action)});
    }
    /// Queues a clip to loop afterwards. Returns this handle, not the loop's.
    ClipPlay ThenLoop(std::string_view name) const;

    /// Playing or queued.
    bool IsPlaying() const;
    /// Lets a routine `co_await` the clip, until it has ended or been replaced.
    operator Wait() const;

private:
    friend class Rig;
    ClipPlay(Ref<Rig> rig, int track, int id) : rig_(rig), track_(track), id_(id) {}
    ClipRun* Find() const;

    Ref<Rig> rig_;
    int track_ = 0;
    int id_ = 0;
};
