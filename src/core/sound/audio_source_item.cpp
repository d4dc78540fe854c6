/*
 * Runs one pooled player through its cycle: it takes a clip, begins at once or after a delay, ends
 * by itself or by a stop, then rests before it is free. `playback_` rises at each end, which cuts
 * off the handles given out for that playback.
 */
#include "core/sound/audio_source_item.h"

#include "core/sound/audio_manager.h"
#include "engine/engine.h"

REGISTER(AudioSourceItem, .role = Role::AddedAtRunTime);

namespace {

// During these frames the clip is gone but `audioname` is still set, so the pool passes the player
// over.
constexpr int kRestFrames = 3;

}  // namespace

void AudioSourceItem::Describe(Fields& fields) {
    FIELDS(audioSource, audioname);
}

SoundHandle AudioSourceItem::PlaySound(const AudioClip& clips, float volume, float delay, bool autoKill, bool loop) {
    const SoundHandle handle = Take(clips, volume, loop);
    startSoundCoro = After(delay, [this, autoKill] { Begin(autoKill); });
    return handle;
}

SoundHandle AudioSourceItem::PlaySound(const AudioClip& clips, float volume, bool autoKill, bool loop) {
    const SoundHandle handle = Take(clips, volume, loop);
    Begin(autoKill);
    return handle;
}

SoundHandle AudioSourceItem::PlaySound_3D(const AudioClip& clips, float volume, bool autoKill, bool loop) {
    const SoundHandle handle = PlaySound(clips, volume, autoKill, loop);
    // Set after the start, because taking the clip may reset the player and clear this flag.
    audioSource->positional = true;
    return handle;
}

void AudioSourceItem::StopImmediately() {
    // A null clip marks a playback that is already over. A sound waiting out its delay has its
    // clip, so it can be stopped too.
    if (!audioSource || !audioSource->clip) return;
    startSoundCoro.Stop();
    stopSoundsCoro.Stop();
    onComplete.Clear();
    audioSource->Stop();
    ResetAudio();
}

SoundHandle AudioSourceItem::Take(const AudioClip& clip, float volume, bool loop) {
    StopImmediately();
    // This must follow the stop, which may have scheduled a release. Left running, that release
    // would blank the new sound's name after three frames and offer the player to others.
    freeing_.Stop();
    audioSource = object->GetOrAdd<AudioSource>();
    audioSource->clip = &clip;
    audioSource->volume = volume;
    audioSource->loop = loop;
    audioname = clip.name;

    SoundHandle handle;
    handle.item_ = this;
    handle.playback_ = playback_;
    return handle;
}

void AudioSourceItem::Begin(bool autoKill) {
    audioSource->Play();
    if (autoKill) stopSoundsCoro = RunEvenHidden(WaitPlayEnd());
}

Routine AudioSourceItem::WaitPlayEnd() {
    while (audioSource->IsPlaying()) co_await NextFrame();
    // Reset first, so that a listener which stops this sound finds it already over.
    ResetAudio();
    onComplete.RaiseOnce();
}

void AudioSourceItem::ResetAudio() {
    // If the number was 4, handles holding 4 go dead here and the next playback hands out 5.
    ++playback_;
    audioSource->clip = nullptr;
    audioSource->positional = false;
    object->SetParent(AudioManager::Instance()->object);
    object->SetLocalPosition({});
    freeing_ = After(Frames(kRestFrames), [this] { AudioManager::Instance()->UsedToUnused(this); });
}
