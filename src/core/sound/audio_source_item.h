#pragma once

#include "core/sound/sound.h"
#include "engine/audio/audio_source.h"
#include "engine/base/event.h"

/// One player of the pool of effects. Placed in a template, it only holds a sound's name and its source's volume.
class AudioSourceItem : public Component {
public:
    Ref<AudioSource> audioSource;
    /// The name of the clip it holds; empty while the player is free.
    std::string audioname;
    /// The sound ended by itself. Listeners are dropped after each playback.
    Event<> onComplete;
    /// The player is free again.
    Event<> onCollect;

    void Describe(Fields& fields) override;

    /// With `autoKill` the player frees itself when the clip ends.
    SoundHandle PlaySound(const AudioClip& clips, float volume, float delay, bool autoKill, bool loop);
    SoundHandle PlaySound(const AudioClip& clips, float volume, bool autoKill, bool loop);
    SoundHandle PlaySound_3D(const AudioClip& clips, float volume, bool autoKill, bool loop);
    /// Does nothing on a player that is free or already stopped.
    void StopImmediately();

    /// Whether the playback of this number is still waiting or sounding.
    bool IsOn(int playback) const { return playback == playback_; }

private:
    SoundHandle Take(const AudioClip& clip, float volume, bool loop);
    void Begin(bool autoKill);
    Routine WaitPlayEnd();
    void ResetAudio();

    int playback_ = 0;
    RoutineHandle startSoundCoro, stopSoundsCoro, freeing_;
};
