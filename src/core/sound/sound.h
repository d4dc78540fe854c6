#pragma once

// All that a prop needs to make a noise. The rest (music, volumes) is in audio_manager.h.

#include "core/sound/sound_type.h"
#include "engine/base/callback.h"
#include "engine/math/vec.h"

class AudioSourceItem;

/// Stands for one playback. Once that has ended or was stopped, the handle does nothing, like an empty one.
class SoundHandle {
public:
    SoundHandle() = default;

    /// Also while it waits for its start.
    bool IsPlaying() const { return bool(Item()); }
    bool IsPlaying(SoundType sound) const;
    explicit operator bool() const { return IsPlaying(); }

    void Stop() const;
    void SetVolume(float volume) const;
    /// Called when the sound ends by itself, and not when it is stopped.
    void OnComplete(const CallBack<>& callback) const;

    /// The pooled player, for as long as it plays this sound.
    Ref<AudioSourceItem> Item() const;

private:
    friend class AudioSourceItem;

    Ref<AudioSourceItem> item_;
    int playback_ = 0;
};

/// Plays a sound from the next frame on. `kNoSound` plays nothing.
SoundHandle PlaySound(SoundType sound, bool loop = false);
SoundHandle PlaySound(SoundType sound, float delay) = delete;
SoundHandle PlaySoundAfter(float seconds, SoundType sound);
/// Goes on until it is stopped or the room is left.
SoundHandle LoopSound(SoundType sound);
/// Fades and pans with the camera's distance from `position`.
SoundHandle PlaySoundAt(SoundType sound, Vec2 position, bool loop = false);
