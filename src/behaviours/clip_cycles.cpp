/*
 * Plays rig clips, shows objects and blinks eyes on timers. AutoPlaySpine, SwitchObjTime and
 * EyeBlink start an endless routine when enabled, DelayPlaySpine acts once after Start, and the
 * other two follow a vessel's onChildAdded and onChildRemoved. The cycling components keep their
 * place in a member index that wraps round at the end of the list, so it outlives the routine that
 * advances it.
 */
#include "behaviours/clip_cycles.h"

#include "behaviours/rig_rules.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"
#include "interaction/vessel.h"

REGISTER(AutoPlaySpine);
REGISTER(CyclePlaySpineAnim);
REGISTER(DelayPlaySpine);
REGISTER(VesselEventPlaySpine);
REGISTER(SwitchObjTime);
REGISTER(EyeBlink);

namespace {

constexpr char kOnlyClip[] = "animation";
constexpr int kPassesPerClip = 3;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kShortestGaze = 2, kLongestGaze = 4;
constexpr int kBlinksPerDoubleBlink = 4;

}  // namespace

void AutoPlaySpine::Describe(Fields& fields) {
    FIELDS(animNames, nameIndex);
}

void AutoPlaySpine::Check(Problems& problems) const {
    REQUIRE_FIELDS(animNames);
    RequireRig(problems, Get<Rig>(), animNames);
}

Routine AutoPlaySpine::Cycle() {
    const Ref<Rig> rig = Get<Rig>();
    while (true) {
        rig->Loop(animNames.at(nameIndex));
        // A clip of 1.5 seconds is held for 4.5. The index moves on only after this wait, so a
        // cycle cut off by disabling starts again with the same clip.
        co_await Seconds(kPassesPerClip * rig->ClipLength(animNames[nameIndex]));
        nameIndex = (nameIndex + 1) % Count(animNames);
    }
}

void CyclePlaySpineAnim::Describe(Fields& fields) {
    FIELDS(EventVessel, SpineList);
}

void CyclePlaySpineAnim::Check(Problems& problems) const {
    REQUIRE_FIELDS(EventVessel, SpineList);
    for (const Ref<Rig>& rig : SpineList) RequireRig(problems, rig, {kOnlyClip});
}

void CyclePlaySpineAnim::Start() {
    EventVessel->onChildAdded.Add(this, [this] { Run(Cycle()); });
    EventVessel->onChildRemoved.Add(this, &CyclePlaySpineAnim::EndCycle);
}

Routine CyclePlaySpineAnim::Cycle() {
    while (true) {
        const Ref<Rig> rig = SpineList.at(index);
        // Shown before its clip starts and hidden once the clip's length has passed, so the rigs
        // take turns instead of overlapping.
        rig->object->SetActive(true);
        rig->PlayOnce(kOnlyClip);
        co_await Seconds(rig->ClipLength(kOnlyClip));
        rig->object->SetActive(false);
        index = (index + 1) % Count(SpineList);
    }
}

void CyclePlaySpineAnim::EndCycle() {
    // The cycle is usually stopped in mid-clip, before it reaches its own hiding step, so every
    // rig is hidden here. Setting the index to 0 makes the next arrival begin with the first rig
    // again.
    StopAllRoutines();
    for (const Ref<Rig>& rig : SpineList) rig->object->SetActive(false);
    index = 0;
}

void DelayPlaySpine::Describe(Fields& fields) {
    FIELDS(delayTime);
}

void DelayPlaySpine::Check(Problems& problems) const {
    RequireRig(problems, Get<Rig>(), {kOnlyClip});
}

void DelayPlaySpine::Start() {
    After(delayTime, [this] { Get<Rig>()->Loop(kOnlyClip); });
}

void VesselEventPlaySpine::Describe(Fields& fields) {
    FIELDS(EventVessel, SpineObj, animName);
}

void VesselEventPlaySpine::Check(Problems& problems) const {
    REQUIRE_FIELDS(EventVessel, animName);
    RequireRig(problems, SpineObj, {animName});
}

void VesselEventPlaySpine::Start() {
    EventVessel->onChildAdded.Add(this, [this] { SpineObj->Loop(animName); });
    // Playing the clip once replaces the loop, which would otherwise run on in an empty vessel.
    EventVessel->onChildRemoved.Add(this, [this] { SpineObj->PlayOnce(animName); });
}

void SwitchObjTime::Describe(Fields& fields) {
    FIELDS(objs, duration, nowIndex);
}

void SwitchObjTime::Check(Problems& problems) const {
    REQUIRE_FIELDS(objs);
}

void SwitchObjTime::HideAllObjs() {
    for (const Ref<Object>& shown : objs) shown->SetActive(false);
}

Routine SwitchObjTime::Cycle() {
    while (true) {
        HideAllObjs();
        objs.at(nowIndex)->SetActive(true);
        // Advanced before the wait, so during it nowIndex already names the next object. With
        // three objects and an index of 2, the last is shown and the index becomes 0.
        nowIndex = (nowIndex + 1) % Count(objs);
        co_await Seconds(duration);
    }
}

void EyeBlink::Describe(Fields& fields) {
    FIELDS(eye_SR, closeEye_Spr);
}

void EyeBlink::Check(Problems& problems) const {
    REQUIRE_FIELDS(eye_SR, closeEye_Spr);
}

Routine EyeBlink::Blink() {
    // Opens the eye first, in case an earlier run ended while it was shut.
    eye_SR->sprite = openEye_Spr;
    while (true) {
        // Draws 0 to 3, and a 0, one time in four, skips the gaze. The next blink then follows
        // only 0.2 seconds after the eye opened, which makes the double blink.
        if (Random::Int(0, kBlinksPerDoubleBlink) > 0) co_await Seconds(Random::Real(kShortestGaze, kLongestGaze));
        eye_SR->sprite = closeEye_Spr;
        co_await Seconds(kBlinkSeconds);
        eye_SR->sprite = openEye_Spr;
        co_await Seconds(kBlinkSeconds);
    }
}
