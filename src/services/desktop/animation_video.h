#pragma once

#include "engine/scene/component.h"
#include "platform/services/video.h"

class Rig;

/// A video whose clip is an animation of our own: a template with a rig, played once below this object. The sound
/// of the clip is whatever plays on its objects when they are shown.
class AnimationVideo : public Component, public platform::Video {
public:
    /// The template's path.
    std::string clip;
    /// Plays whenever it is shown, as soon as it is prepared.
    bool playOnEnable = false;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Prepare() override;
    bool IsPrepared() const override { return bool(rig_); }
    void Play() override;
    void Pause() override;
    void Stop() override;
    float Seconds() const override;

    /// Puts another clip in place of the one it holds, prepared at once.
    void SetClip(const std::string& path);
    /// The clip's length in seconds; 0 while it is not prepared.
    float Length() const;

private:
    void Load();
    void ReportEnd() const;
    /// Silences or restarts the clip's own sound.
    void SetSounding(bool sounding) const;

    Ref<Object> picture_;
    Ref<Rig> rig_;
};
