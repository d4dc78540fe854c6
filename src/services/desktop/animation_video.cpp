/*
 * Plays a template's rig through the video interface. Load makes the picture asleep, Play shows
 * it, and the rig's completion is passed on through `ended`. Without a rig, the playing methods do
 * nothing.
 */
#include "services/desktop/animation_video.h"

#include "engine/audio/audio_source.h"
#include "engine/rig/rig.h"

REGISTER(AnimationVideo);

void AnimationVideo::Describe(Fields& fields) {
    FIELDS(clip, playOnEnable);
}

void AnimationVideo::OnEnable() {
    if (!playOnEnable) return;
    if (rig_) return Play();
    Prepare();
    // If loading fails this wait is not met, but Load has already reported the end.
    After(Until([this] { return IsPrepared(); }), [this] { Play(); });
}

void AnimationVideo::Prepare() {
    // SetClip may load during this frame's delay; Load then finds a picture and returns.
    if (!picture_) After(NextFrame(), [this] { Load(); });
}

void AnimationVideo::SetClip(const std::string& path) {
    if (picture_) picture_->Destroy();
    // Both references are cleared, or Load would keep the old picture and IsPrepared would stay
    // true.
    picture_ = {};
    rig_ = {};
    clip = path;
    Load();
}

void AnimationVideo::Load() {
    if (picture_) return;
    picture_ = InstantiateAsleep(Template::Load(clip));
    if (picture_) {
        picture_->SetParent(object, Keep::LocalPose);
        rig_ = picture_->GetInChildren<Rig>(Hidden::Include);
    }
    if (!rig_) {
        LogWarning("Cannot play the clip '{}'", clip);
        return ReportEnd();
    }
    rig_->onComplete.Add(this, [this] { ReportEnd(); });
}

void AnimationVideo::Play() {
    if (!rig_) return;
    // A picture already shown needs its sounds restarted after Pause; a hidden one starts them on
    // being shown.
    if (picture_->IsActive()) SetSounding(true);
    picture_->SetActive(true);
    rig_->speed = 1;
}

void AnimationVideo::Pause() {
    if (!rig_) return;
    rig_->speed = 0;
    SetSounding(false);
}

void AnimationVideo::Stop() {
    if (!rig_) return;
    picture_->SetActive(false);
    // The clip is started over while hidden, so the next Play begins at its start.
    rig_->PlayOnce(rig_->Current());
}

float AnimationVideo::Seconds() const {
    return rig_ ? rig_->Progress() * Length() : 0;
}

float AnimationVideo::Length() const {
    return rig_ ? rig_->ClipLength(rig_->Current()) : 0;
}

void AnimationVideo::SetSounding(bool sounding) const {
    picture_->ForAllInChildren<AudioSource>(Hidden::Skip, [sounding](AudioSource& sound) {
        if (!sounding) {
            sound.Stop();
        } else if (!sound.IsPlaying()) {
            sound.Play();
        }
    });
}

void AnimationVideo::ReportEnd() const {
    if (ended) ended();
}
