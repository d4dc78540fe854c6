#include "core/sound/sound_check.h"

#include <algorithm>
#include <set>

#include "core/sound/sound_path_info.h"
#include "core/sound/sound_type.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_reader.h"
#include "engine/engine.h"

namespace {

constexpr int kFullScale = 32767, kQuietestPeak = kFullScale / 50;

int Peak(const AudioClip& clip) {
    ClipReader reader(clip);
    int16_t samples[4096];
    int peak = 0;
    while (const size_t count = reader.Read(samples)) {
        const auto [lowest, highest] = std::minmax_element(samples, samples + count);
        peak = std::max({peak, -*lowest, +*highest});
    }
    return peak;
}

void Fault(const std::string& sound, std::string_view fault) {
    LogError("{}: {} {}", SoundPathInfo::File(), sound, fault);
}

}  // namespace

void CheckSounds() {
    const std::optional<SoundPathInfo> table = SoundPathInfo::Load();
    if (!table) return;

    std::set<std::pair<std::string, std::string>> entries;
    for (const bool chinese : {false, true}) {
        SoundPathInfo::Paths paths = table->For(chinese);
        for (const SoundType sound : EnumValues<SoundType>()) {
            if (sound != kNoSound) paths.try_emplace(EnumName(sound));
        }
        entries.insert(paths.begin(), paths.end());
    }

    std::map<std::string_view, std::string> soundOfAudio;
    for (const auto& [sound, path] : entries) {
        if (!ParseEnum<SoundType>(sound)) Fault(sound, "is no SoundType");
        const AudioClip* clip = AudioClip::Load(path);
        if (!clip) {
            Fault(sound, "has no clip");
            continue;
        }
        const int peak = Peak(*clip);
        if (peak < kQuietestPeak) Fault(sound, "is silent");
        if (peak >= kFullScale) Fault(sound, "clips");
        const std::string& first = soundOfAudio.try_emplace(clip->ogg, sound).first->second;
        if (first != sound) Fault(sound, "is the same audio as " + first);
    }
}
