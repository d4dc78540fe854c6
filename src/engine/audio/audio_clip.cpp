/*
 * Loads baked sounds by path and keeps each outcome for the run, so a path is read and measured
 * only once.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <optional>

#include "engine/audio/clip_reader.h"
#include "engine/base/per_run.h"
#include "engine/content/resources.h"

namespace {

// A path that gave no clip stays as an empty entry and is not tried again. Map entries never move,
// so pointers from `Load` survive later loads.
struct LoadedClips {
    std::map<std::string, std::optional<AudioClip>> byPath;
};

std::optional<AudioClip> ReadClip(const std::string& path) {
    std::optional<std::string> ogg = Resources::ReadBaked(path + ".ogg");
    if (!ogg) return std::nullopt;
    AudioClip clip{path.substr(path.rfind('/') + 1), std::move(*ogg)};
    clip.seconds = ClipReader(clip).Seconds();
    return clip.seconds > 0 ? std::optional(std::move(clip)) : std::nullopt;
}

}  // namespace

const AudioClip* AudioClip::Load(std::string_view path) {
    const auto [entry, isNew] = PerRun<LoadedClips>().byPath.try_emplace(std::string(path));
    if (isNew) entry->second = ReadClip(entry->first);
    return entry->second ? &*entry->second : nullptr;
}
