#pragma once

#include "engine/engine.h"
#include "engine/rig/rig.h"

// What the behaviours that drive a rig have in common.

/// How long one clip takes to blend into the next.
constexpr float kClipFadeSeconds = 0.2f;

/// The first rig on or below a component's object, shown or not.
inline Ref<Rig> RigOf(Ref<Component> prop) {
    return prop->GetInChildren<Rig>(Hidden::Include);
}

/// For `Check`: there is a rig, and it has these clips. Empty names are passed over.
inline void RequireRig(Problems& problems, Ref<Rig> rig, const std::vector<std::string>& clips) {
    problems.Require(bool(rig), "needs a rig");
    if (rig) rig->RequireClips(problems, clips);
}

/// Plays a clip from the place `progress` back to its first frame.
inline ClipPlay GotoAndPlayByProgress_BACK(Ref<Rig> rig, std::string_view animationName, float progress,
                                           int playTimes) {
    return rig->Play(animationName).Times(playTimes).Backwards().From(progress);
}
