#include "services/desktop/animation_video.h"

#include "engine/rig/rig.h"

REGISTER(AnimationVideo);

void AnimationVideo::Describe(Fields& fields) {
    FIELDS(clip);
}

void AnimationVideo::Prepare() {
    if (!picture_) After(NextFrame(), [this] { Load(); });
}

void AnimationVideo::Load() {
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
    picture_->SetActive(true);
    rig_->speed = 1;
}

void AnimationVideo::Pause() {
    if (rig_) rig_->speed = 0;
}

void AnimationVideo::Stop() {
    if (!rig_) return;
    picture_->SetActive(false);
    rig_->PlayOnce(rig_->Current());
}

float AnimationVideo::Seconds() const {
    return rig_ ? rig_->Progress() * rig_->ClipLength(rig_->Current()) : 0;
}

void AnimationVideo::ReportEnd() const {
    if (ended) ended();
}
