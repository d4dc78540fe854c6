#pragma once

#include "core/mono_singleton.h"
#include "core/sound/audio_source_item.h"
#include "core/sound/sound_path_info.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

/// Marks the object that carries the game's one listener; the hospital moves it under its camera.
class AudioListenerCtrl : public Component {
public:
    static Ref<AudioListenerCtrl> Init();
};

/// Plays the music and a pool of effects, for the whole run. Props use the short verbs of sound.h.
class AudioManager : public PersistentSingleton<AudioManager> {
public:
    Ref<AudioSource> musicAudioSource;
    Ref<AudioListenerCtrl> listenerCtrl;
    std::vector<Ref<AudioSourceItem>> SourceItems;

    // A sound without a clip gives a warning and an empty handle.
    SoundHandle PlaySound(SoundType id, bool loop = false);
    SoundHandle PlaySound(SoundType id, float delay, bool loop);
    SoundHandle PlaySound(SoundType id, float volume, float delay, bool loop);
    SoundHandle PlaySound(const AudioClip& clip, bool autoKill, bool loop);
    /// Only the x of `posW` counts.
    SoundHandle PlaySound_3D(SoundType id, Vec2 posW, bool loop);
    SoundHandle PlaySound_3D(const AudioClip& clip, Vec2 posW, bool loop);
    /// Returns an empty handle, to assign to the one that was stopped.
    SoundHandle StopSound(SoundHandle sourceItem);
    /// Stops the effects and leaves the music playing.
    void StopAllSound();
    void ChangeSoundVolume(float volume);
    float GetSoundVolume() const { return soundVolume; }

    /// Fades the music out and the new one in, from its beginning even when it is the same.
    void PlayMusic(SoundType id, bool loop = true);
    /// Holds until the next `PlayMusic`, and abandons a change that is under way.
    void ChangeMusicVolume(float volume);
    /// The volume that music fades in to.
    float GetMusicVolume() const { return musicVolume; }
    std::string GetNowMusicClipName() const;

    const AudioClip* GetAudioClip(SoundType soundType);
    void UsedToUnused(Ref<AudioSourceItem> sourceItem);

    /// An authoring aid: writes a table below the data folder.
    static void CreateJson(const SoundPathInfo& info);

    void Awake() override;

private:
    void Init() override;
    const AudioClip* ClipOrWarn(SoundType id);
    Ref<AudioSourceItem> UnusedToUsed();
    Ref<AudioSourceItem> AddAudioSource();
    Tween FadeMusic(float volume);

    static constexpr float musicVolume = 0.8f;
    float soundVolume = 1;
    TweenSlot musicVoumeTween;
    SoundPathInfo::Paths _soundPathDic;
    std::map<SoundType, const AudioClip*> myAudioClips;
};
