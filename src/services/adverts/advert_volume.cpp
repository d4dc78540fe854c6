/*
 * Passes one whole-number level, converted to float, to both volumes of the AudioManager.
 */
#include "services/adverts/advert_volume.h"

#include "core/sound/audio_manager.h"

void SetGameVolume(int volume) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->ChangeSoundVolume(float(volume));
    audio->ChangeMusicVolume(float(volume));
}
