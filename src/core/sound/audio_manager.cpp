/*
 * Plays effects through a growing pool of players and music through one source of its own. A sound
 * id is resolved to a clip, a free player is picked, and that player returns the handle for the
 * playback. Players come back through `UsedToUnused`, whose clearing of `audioname` marks them
 * free. Music is changed by fading the one source down, swapping its clip and fading up again.
 */
#include "core/sound/audio_manager.h"

#include <filesystem>
#include <fstream>

#include "core/app/dont_destory.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "engine/tween/numbers.h"
#include "platform/host.h"

REGISTER(AudioManager, .role = Role::AddedAtRunTime);
REGISTER(AudioListenerCtrl, .role = Role::AddedAtRunTime);

namespace {

constexpr float kMusicFadeSeconds = 0.5f;

}  // namespace

Ref<AudioListenerCtrl> AudioListenerCtrl::Init() {
    const Ref<Object> listener = Object::Create("AudioListener", AudioManager::Instance()->object);
    listener->Add<AudioListener>();
    return listener->Add<AudioListenerCtrl>();
}

void AudioManager::Awake() {
    musicAudioSource = object->Add<AudioSource>();
}

void AudioManager::Init() {
    // The base runs first, because creating the listener asks for `Instance()`.
    PersistentSingleton::Init();
    if (!listenerCtrl) listenerCtrl = AudioListenerCtrl::Init();
}

SoundHandle AudioManager::PlaySound(SoundType id, bool loop) {
    return PlaySound(id, 0, loop);
}

SoundHandle AudioManager::PlaySound(SoundType id, float delay, bool loop) {
    return PlaySound(id, soundVolume, delay, loop);
}

SoundHandle AudioManager::PlaySound(SoundType id, float volume, float delay, bool loop) {
    const AudioClip* clip = ClipOrWarn(id);
    // A sound that does not loop frees its player at the end; a looping one keeps it until
    // stopped.
    return clip ? UnusedToUsed()->PlaySound(*clip, volume, delay, !loop, loop) : SoundHandle();
}

SoundHandle AudioManager::PlaySound(const AudioClip& clip, bool autoKill, bool loop) {
    return UnusedToUsed()->PlaySound(clip, soundVolume, autoKill, loop);
}

SoundHandle AudioManager::PlaySound_3D(SoundType id, Vec2 posW, bool loop) {
    const AudioClip* clip = ClipOrWarn(id);
    return clip ? PlaySound_3D(*clip, posW, loop) : SoundHandle();
}

SoundHandle AudioManager::PlaySound_3D(const AudioClip& clip, Vec2 posW, bool loop) {
    const Ref<AudioSourceItem> item = UnusedToUsed();
    // Placing the player before it starts works because a free player holds no clip, so its
    // `StopImmediately` returns early and does not reset the position.
    item->object->SetPosition({posW.x, 0, 0});
    return item->PlaySound_3D(clip, soundVolume, !loop, loop);
}

SoundHandle AudioManager::StopSound(SoundHandle sourceItem) {
    sourceItem.Stop();
    return {};
}

void AudioManager::StopAllSound() {
    for (const Ref<AudioSourceItem> item : SourceItems) {
        if (item) item->StopImmediately();
    }
}

void AudioManager::ChangeSoundVolume(float volume) {
    soundVolume = volume;
    for (const Ref<AudioSourceItem> item : SourceItems) {
        // This also overrides volumes set for single playbacks through a handle or the `volume`
        // argument.
        if (item) item->audioSource->volume = volume;
    }
}

void AudioManager::PlayMusic(SoundType id, bool loop) {
    // The clip is looked up now but swapped in after the half-second fade, so until then
    // `GetNowMusicClipName` still gives the old name. With no clip there is nothing to fade in,
    // and the volume goes straight back to 0.8.
    FadeMusic(0).OnComplete(this, [this, clip = ClipOrWarn(id), loop] {
        musicAudioSource->clip = clip;
        musicAudioSource->loop = loop;
        musicAudioSource->Play();
        if (clip) {
            FadeMusic(musicVolume);
        } else {
            musicAudioSource->volume = musicVolume;
        }
    });
}

Tween AudioManager::FadeMusic(float volume) {
    return musicVoumeTween.Replace(TweenValue(this, musicAudioSource->volume, volume, kMusicFadeSeconds,
                                              [this](float now) { musicAudioSource->volume = now; }));
}

void AudioManager::ChangeMusicVolume(float volume) {
    // A fade left running would overwrite the new volume at its next step.
    musicVoumeTween.Kill();
    musicAudioSource->volume = volume;
}

std::string AudioManager::GetNowMusicClipName() const {
    return musicAudioSource->clip ? musicAudioSource->clip->name : "";
}

const AudioClip* AudioManager::GetAudioClip(SoundType soundType) {
    if (myAudioClips.contains(soundType)) return myAudioClips[soundType];
    // The language is settled when the table is first filled. A table that failed to load stays
    // empty and is read again on the next lookup.
    if (_soundPathDic.empty()) {
        _soundPathDic = SoundPathInfo::Load().value_or(SoundPathInfo()).For(DontDestory::Iszh());
    }
    const auto path = _soundPathDic.find(EnumName(soundType));
    if (path == _soundPathDic.end()) return nullptr;
    // A failed load is remembered as null too, so that file is not tried again.
    return myAudioClips[soundType] = AudioClip::Load(path->second);
}

const AudioClip* AudioManager::ClipOrWarn(SoundType id) {
    if (id == kNoSound) return nullptr;
    const AudioClip* clip = GetAudioClip(id);
    if (!clip) LogWarning("{}声音不存在", EnumName(id).empty() ? std::to_string(static_cast<int>(id)) : EnumName(id));
    return clip;
}

Ref<AudioSourceItem> AudioManager::UnusedToUsed() {
    // Players that no longer exist are dropped first, so the loop can use each entry unchecked.
    // The player returned is not marked as used until it takes a clip, so the caller must play on
    // it before asking for another.
    std::erase(SourceItems, Ref<AudioSourceItem>());
    for (const Ref<AudioSourceItem> item : SourceItems) {
        if (item->audioname.empty()) return item;
    }
    return AddAudioSource();
}

Ref<AudioSourceItem> AudioManager::AddAudioSource() {
    return SourceItems.emplace_back(Object::Create("MyAudioSource", object)->Add<AudioSourceItem>());
}

void AudioManager::UsedToUnused(Ref<AudioSourceItem> sourceItem) {
    // The name is cleared before the event, so listeners already find the player free.
    sourceItem->audioname.clear();
    sourceItem->onCollect();
}

void AudioManager::CreateJson(const SoundPathInfo& info) {
    const auto file = std::filesystem::path(Engine::Host().device.dataFolder) / "Resources" / SoundPathInfo::File();
    std::filesystem::create_directories(file.parent_path());
    // `std::endl` flushes, so a failed write shows in the stream's state when it is tested here.
    if (!(std::ofstream(file) << info.ToJson() << std::endl)) LogWarning("Cannot write {}", file.string());
}
