/*
 * Keeps the clock of one run of a clip, and lets callers adjust that run through a handle. The
 * handle holds a track and an id instead of a pointer and looks the run up on each call, so it
 * falls silent once the run is replaced or the rig is gone.
 */
#include "engine/rig/clip_play.h"

#include "engine/base/time.h"
#include "engine/rig/clip.h"
#include "engine/rig/rig.h"

float ClipRun::Progress() const {
    const float progress = Clamp01(time / clip->length);
    // Backwards mirrors only the place shown; the clock itself is unchanged.
    return backwards ? 1 - progress : progress;
}

bool ClipRun::Advance(float seconds) {
    // Age also grows after the last pass, since fades and queue delays are measured by it.
    age += seconds;
    // A run at speed 0 that already stands at its end, as after From(1), must not end a pass.
    if (!clip || IsOver() || seconds * speed == 0) return false;
    time += seconds * speed;
    if (time + Time::kTolerance < clip->length) return false;

    ++passesDone;
    // The count goes up first because IsOver reads it. A finished run stays on its last frame; a
    // loop of length 1 at 1.05 goes on from 0.05. One call ends one pass at most.
    time = IsOver() ? clip->length : time - clip->length;
    return true;
}

ClipRun* ClipPlay::Find() const {
    return rig_ ? rig_->FindRun(track_, id_) : nullptr;
}

ClipPlay ClipPlay::Times(int times) const {
    if (ClipRun* run = Find()) run->times = times;
    return *this;
}

ClipPlay ClipPlay::FadeIn(float seconds) const {
    if (ClipRun* run = Find()) run->fadeSeconds = seconds;
    return *this;
}

ClipPlay ClipPlay::Speed(float speed) const {
    if (ClipRun* run = Find()) run->speed = speed;
    return *this;
}

ClipPlay ClipPlay::Backwards() const {
    if (ClipRun* run = Find()) run->backwards = true;
    return *this;
}

ClipPlay ClipPlay::From(float progress) const {
    // Backwards at length 2, From(0.25) sets the time to 1.5, which Progress mirrors back to 0.25.
    if (ClipRun* run = Find()) run->time = run->clip->length * Clamp01(run->backwards ? 1 - progress : progress);
    return *this;
}

ClipPlay ClipPlay::OnComplete(CallBack<> callBack) const {
    if (ClipRun* run = Find()) run->onComplete = std::move(callBack);
    return *this;
}

ClipPlay ClipPlay::ThenLoop(std::string_view name) const {
    // Without a live run, the loop would be queued behind some other clip.
    if (Find()) rig_->Queue(name, 0, track_).Times(0);
    return *this;
}

bool ClipPlay::IsPlaying() const {
    const ClipRun* run = Find();
    return run && !run->IsOver();
}

ClipPlay::operator Wait() const {
    // The handle is copied into the condition, so a temporary one can be awaited.
    return Until([play = *this] { return !play.IsPlaying(); });
}
