/*
 * Implements the handle for one playback and the short functions that pass on to the manager.
 * Calls on a handle go through `Item`, so they do nothing once the playback is over.
 */
#include "core/sound/sound.h"

#include "core/sound/audio_manager.h"

Ref<AudioSourceItem> SoundHandle::Item() const {
    // A player reused for another sound has a higher number, so an old handle cannot stop or
    // change the new sound.
    return item_ && item_->IsOn(playback_) ? item_ : nullptr;
}

bool SoundHandle::IsPlaying(SoundType sound) const {
    return IsPlaying() && item_->audioname == EnumName(sound);
}

void SoundHandle::Stop() const {
    if (IsPlaying()) item_->StopImmediately();
}

void SoundHandle::SetVolume(float volume) const {
    if (IsPlaying()) item_->audioSource->volume = volume;
}

void SoundHandle::OnComplete(const CallBack<>& callback) const {
    // On a finished sound the callback is dropped, not called.
    if (IsPlaying()) item_->onComplete.Add(callback);
}

SoundHandle PlaySound(SoundType sound, bool loop) {
    return AudioManager::Instance()->PlaySound(sound, loop);
}

SoundHandle PlaySoundAfter(float seconds, SoundType sound) {
    return AudioManager::Instance()->PlaySound(sound, seconds, false);
}

SoundHandle LoopSound(SoundType sound) {
    return PlaySound(sound, true);
}

SoundHandle PlaySoundAt(SoundType sound, Vec2 position, bool loop) {
    return AudioManager::Instance()->PlaySound_3D(sound, position, loop);
}
