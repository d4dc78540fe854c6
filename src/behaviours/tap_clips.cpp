/*
 * Plays rig clips and sounds in answer to taps. The shared base finds the rig, checks the two clip
 * names and passes a click on to the subclass's Tapped. Subclasses differ in what brings the
 * second clip: the end of the first, a timer or another tap. Those that perform for a while clear
 * `canClick` at the tap and set it again when they are done. One class outside that base steps
 * through a list of clips instead.
 */
#include "behaviours/tap_clips.h"

#include "behaviours/rig_rules.h"
#include "core/sound/sounds/props.h"
#include "engine/content/require_fields.h"
#include "services/analytics/my_flurry.h"

REGISTER(XClickPlaySpine);
REGISTER(XClickPlaySpineChair);
REGISTER(XClickYaToySpine);
REGISTER(XClickPlaySpineCount);
REGISTER(ClickSwitchSpine);
REGISTER(XClickPlaySpineLing);
REGISTER(XClickPlaySpineSwitch);
REGISTER(ClickChangePlaySpine);

namespace {

constexpr float kPositionalVolume = 0.5f;
constexpr std::string_view kPunchingDoll = "JskRenOu";
constexpr std::string_view kCurtain = "Wg_LianZi";

}  // namespace

void TapClipPlayer::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(SA, animName, OtherAnimName, sound);
}

void TapClipPlayer::Loaded() {
    if (!SA) SA = RigOf(this);
}

void TapClipPlayer::Check(Problems& problems) const {
    RequireRig(problems, SA, {animName, OtherAnimName});
}

void TapClipPlayer::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &TapClipPlayer::Tapped);
}

void TapClipPlayer::Show(const std::string& clip, bool loop) {
    if (clip.empty()) return SA->Rest();
    // A count of 0 stands for repeating without end.
    SA->Play(clip).Times(loop ? 0 : 1);
}

void XClickPlaySpine::Tapped() {
    canClick = false;
    PlaySound(sound);
    SA->PlayOnce(animName);
    // Registered for one firing, because the clip that Performed starts may loop on the same rig
    // and would otherwise call it again.
    SA->onLoop.AddOnce(this, &XClickPlaySpine::Performed);
}

void XClickPlaySpine::Performed() {
    if (SA->Current() == "moren") return;
    canClick = true;
    Show(OtherAnimName, true);
}

void XClickYaToySpine::Performed() {
    canClick = true;
    Show(OtherAnimName, false);
}

void XClickPlaySpineCount::Describe(Fields& fields) {
    TapClipPlayer::Describe(fields);
    FIELDS(playTime);
}

void XClickPlaySpineCount::Tapped() {
    canClick = false;
    // The timer ends the performance, not the clip, so the clip has to loop: with 0.8 seconds and
    // a clip of 0.3 it runs twice and is cut during the third pass.
    SA->Loop(animName);
    sourceItem = PlaySound(sound);
    After(playTime, [this] {
        sourceItem.Stop();
        canClick = true;
        Show(OtherAnimName, true);
    });
}

void ClickSwitchSpine::Describe(Fields& fields) {
    TapClipPlayer::Describe(fields);
    FIELDS(loop, isOpened);
}

void ClickSwitchSpine::Check(Problems& problems) const {
    TapClipPlayer::Check(problems);
    // Both names are needed here, although the base lets an empty one stand for the rest pose.
    REQUIRE_FIELDS(animName, OtherAnimName);
}

void ClickSwitchSpine::Tapped() {
    isOpened = !isOpened;
    if (isOpened && Name() == kPunchingDoll) MyFlurry::LogEvent("精神科发泄人偶的点击次数");
    Show(isOpened ? animName : OtherAnimName, loop);
    // Ends the sound of the previous switch before the handle is overwritten below; a looping
    // sound could not be stopped through it afterwards.
    sourceItem.Stop();
    if (Name() == kCurtain) PlaySound(isOpened ? Sound::NewAdd_1 : Sound::NewAdd_2);
    if (isOpened) sourceItem = PlaySound(sound, loop);
}

void XClickPlaySpineLing::Describe(Fields& fields) {
    TapClipPlayer::Describe(fields);
    FIELDS(is3D, soudLoop, initPlayAudio, open);
}

void XClickPlaySpineLing::OnEnable() {
    // On the first enabling `hasSounded` is still false, so this takes effect only after a sound
    // has once started.
    if (open && hasSounded && SoundsByItself()) StartSound();
}

void XClickPlaySpineLing::Tapped() {
    open = !open;
    if (!open) {
        sourceItem.Stop();
        // Undoes the freeze below, without which `animName` would stand still.
        SA->speed = 1;
        return Show(animName, true);
    }
    StartSound();
    if (OtherAnimName.empty()) {
        SA->speed = 0;
    } else {
        SA->Loop(OtherAnimName);
    }
}

void XClickPlaySpineLing::StartSound() {
    sourceItem.Stop();
    sourceItem = is3D ? PlaySoundAt(sound, object->XY(), soudLoop) : PlaySound(sound, soudLoop);
    if (is3D) sourceItem.SetVolume(kPositionalVolume);
    hasSounded = sourceItem.IsPlaying();
}

void XClickPlaySpineSwitch::Start() {
    XClickPlaySpineLing::Start();
    if (SoundsByItself()) StartSound();
}

void ClickChangePlaySpine::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(sa, animNames, index);
}

void ClickChangePlaySpine::Loaded() {
    if (!sa) sa = RigOf(this);
}

void ClickChangePlaySpine::Check(Problems& problems) const {
    REQUIRE_FIELDS(animNames);
    RequireRig(problems, sa, animNames);
}

void ClickChangePlaySpine::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, [this] {
        // Advances before playing: with three clips and `index` 0, the first tap loops clip 1, the
        // next clip 2, then clip 0.
        index = (index + 1) % Count(animNames);
        sa->Loop(animNames[index]);
    });
}
