/*
 * Checks the sound table against the `SoundType` names and the audio itself. It gathers the paths
 * of both languages, loads and measures each distinct entry, and logs faults as it goes. Loudness
 * is judged last, since the middle level is known only when the effects have all been measured.
 */
#include "core/sound/sound_check.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <set>

#include "core/sound/sound_path_info.h"
#include "core/sound/sound_type.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_reader.h"
#include "engine/audio/loudness.h"
#include "engine/engine.h"

namespace {

// Integer division makes the quietest peak 655, so a clip peaking at 654 counts as silent.
constexpr int kFullScale = 32767, kQuietestPeak = kFullScale / 50;
/// A tune lasts at least this long; anything shorter is an effect.
constexpr double kShortestTuneSeconds = 20;
/// How far an effect may stray from the others' middle loudness.
constexpr float kLoudnessSpread = 3;

struct Level {
    int peak = 0;
    float decibels = 0;
};

Level Measure(const AudioClip& clip) {
    ClipReader reader(clip);
    int16_t samples[4096];
    std::vector<float> mono;
    Level level;
    while (const size_t count = reader.Read(samples)) {
        const auto [lowest, highest] = std::minmax_element(samples, samples + count);
        // Negating a sample promotes it to int, so -32768 becomes 32768 without overflow.
        level.peak = std::max({level.peak, -*lowest, +*highest});
        // Averages the channels of each frame: 1000 and 3000 give 4000 / (2 * 32767), about 0.061.
        // An incomplete frame at the end of a block is left out.
        for (size_t i = 0; i + reader.Channels() <= count; i += reader.Channels()) {
            mono.push_back(float(std::accumulate(samples + i, samples + i + reader.Channels(), 0)) /
                           (reader.Channels() * kFullScale));
        }
    }
    level.decibels = LoudnessDecibels(mono, float(reader.SampleRate()));
    return level;
}

/// Faults each effect that is much louder or quieter than the middle one.
void CheckLoudness(const std::map<std::string, float>& effects) {
    if (effects.empty()) return;
    std::vector<float> levels;
    for (const float decibels : effects | std::views::values) levels.push_back(decibels);
    // For an even count this picks the upper of the two middle values. Of -20, -18, -17 and -10 it
    // takes -17; -20 is exactly 3 away and passes, while -10 is reported as 7.0 dB louder.
    std::ranges::nth_element(levels, levels.begin() + levels.size() / 2);
    const float middle = levels[levels.size() / 2];
    for (const auto& [sound, decibels] : effects) {
        if (std::abs(decibels - middle) <= kLoudnessSpread) continue;
        LogError("{}: {} is {:.1f} dB {} than the other effects", SoundPathInfo::File(), sound,
                 std::abs(decibels - middle), decibels > middle ? "louder" : "quieter");
    }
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
            // Gives a sound missing from the table an empty path, so that it still reaches the
            // clip check below.
            if (sound != kNoSound) paths.try_emplace(EnumName(sound));
        }
        // A sound with the same path in both languages is kept once, one with two paths twice.
        entries.insert(paths.begin(), paths.end());
    }

    std::map<std::string_view, std::string> soundOfAudio;
    std::map<std::string, float> effects;
    for (const auto& [sound, path] : entries) {
        if (!ParseEnum<SoundType>(sound)) Fault(sound, "is no SoundType");
        const AudioClip* clip = AudioClip::Load(path);
        if (!clip) {
            Fault(sound, "has no clip");
            continue;
        }
        // The keys are views into the clips' data, so the clips must outlive this map. The same
        // sound with identical audio under two paths is no fault.
        const std::string& first = soundOfAudio.try_emplace(clip->ogg, sound).first->second;
        if (first != sound) {
            Fault(sound, "is the same audio as " + first);
            continue;
        }
        const Level level = Measure(*clip);
        if (level.peak < kQuietestPeak) Fault(sound, "is silent");
        if (level.peak >= kFullScale) Fault(sound, "clips");
        // `emplace` keeps the first level, so a sound with two recordings counts once towards the
        // middle.
        if (clip->seconds < kShortestTuneSeconds) effects.emplace(sound, level.decibels);
    }
    CheckLoudness(effects);
}
