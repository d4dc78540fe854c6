/*
 * Chooses the tune for a room and silences it while a record plays. The tunes added in a room form
 * a list whose last entry wins, with a default beneath it, and a change to the list hands the new
 * top to the AudioManager. The record player leaves that list alone and works on the music volume,
 * so when its song stops it has to restore the volume and compare the tune that is on with the one
 * the list asks for.
 */
#include "behaviours/room_music.h"

#include "behaviours/tap_looks.h"
#include "core/camera/scene_property.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/props.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"

REGISTER(SceneMusicGlobal);
REGISTER(PlayerCD);

namespace {

constexpr std::array kSongs = {Sound::changPian1, Sound::changPian2, Sound::changPian3,
                               Sound::changPian4, Sound::changPian5, Sound::changPian6};
constexpr float kMuteDelay = 0.4f;
/// Nearer to the record player than this, the room's music is silent.
constexpr float kEarshot = 50;

SoundType TuneOfShownRoom() {
    return ParseEnum<SoundType>(EnumName(MyGlobal::Instance()->ActiveScene_Enum) + "_Bg").value_or(kNoSound);
}

}  // namespace

void SceneMusicGlobal::Describe(Fields& fields) {
    FIELDS(defSoundBg);
}

void SceneMusicGlobal::Start() {
    if (defSoundBg == kNoSound) defSoundBg = TuneOfShownRoom();
    const SceneNameType nowSceneType = MyGlobal::Instance()->ActiveScene_Enum;
    MyEvent::Instance()->CloseLoading.Add(this, [this, nowSceneType](SceneNameType room) {
        if (room == nowSceneType && !musicSounds.empty()) AudioManager::Instance()->PlayMusic(Top());
    });
}

void SceneMusicGlobal::AddMusicSound(SoundType soundType) {
    // A tune already in the list keeps its place: adding A, B and then A again leaves B on top.
    if (Contains(musicSounds, soundType)) return;
    musicSounds.push_back(soundType);
    AudioManager::Instance()->PlayMusic(Top());
}

void SceneMusicGlobal::RemoveMusicSound(SoundType soundType) {
    // Erases by value, so a tune can be withdrawn from the middle: without B, the list A, B, C
    // still has C on top. Once the list is empty, `defSoundBg` plays.
    std::erase(musicSounds, soundType);
    AudioManager::Instance()->PlayMusic(Top());
}

void PlayerCD::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(clickChange);
}

void PlayerCD::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(clickChange);
}

void PlayerCD::Start() {
    Vessel::Start();
    onChildAdded.Add(this, &PlayerCD::ChangeColor);
    onChildRemoved.Add(this, &PlayerCD::StopSong);
}

void PlayerCD::OnEnable() {
    // The child events report changes, so a record that already lies here needs this to get a song
    // when the player is enabled.
    if (itemCount > 0) ChangeColor();
}

void PlayerCD::OnDisable() {
    // The next room may go on with the very tune that has been silenced here.
    const Ref<AudioManager> audio = AudioManager::Existing();
    if (isPlay && audio) audio->ChangeMusicVolume(1);
}

void PlayerCD::ChangeColor() {
    isPlay = true;
    AfterWhileShown(kMuteDelay, [this] {
        // The record may have been taken out during the delay, and then the music must stay
        // audible.
        if (isPlay) AudioManager::Instance()->ChangeMusicVolume(0);
    });
    sourceItem.Stop();
    sourceItem = PlaySoundAt(Random::Pick(kSongs), object->XY(), true);
    clickChange->ChangeContent();
}

void PlayerCD::FixedUpdate() {
    if (!isPlay) return;
    const bool inEarshot = (MainCameraObject()->Position() - object->Position()).Length() < kEarshot;
    AudioManager::Instance()->ChangeMusicVolume(inEarshot ? 0 : 1);
}

void PlayerCD::StopSong() {
    isPlay = false;
    sourceItem.Stop();
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->ChangeMusicVolume(1);

    // Silencing abandons a change of music, so the tune of the room before may still be on.
    const Ref<SceneMusicGlobal> stack = SceneMusicGlobal::Instance();
    const SoundType tune = stack ? stack->Top() : TuneOfShownRoom();
    if (audio->GetNowMusicClipName() != EnumName(tune)) audio->PlayMusic(tune);
}
