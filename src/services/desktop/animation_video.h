#pragma once

#include "engine/scene/component.h"
#include "platform/services/video.h"

class Rig;

/// A video whose clip is an animation of our own: a template with a rig, played once below this object.
class AnimationVideo : public Component, public platform::Video {
public:
    /// The template's path.
    std::string clip;

    void Describe(Fields& fields) override;
    void Prepare() override;
    bool IsPrepared() const override { return bool(rig_); }
    void Play() override;
    void Pause() override;
    void Stop() override;
    float Seconds() const override;

private:
    void Load();
    void ReportEnd() const;

    Ref<Object> picture_;
    Ref<Rig> rig_;
};
