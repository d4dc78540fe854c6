/*
 * Reads the table of sound paths from JSON, merges it for one language and writes it back as JSON.
 */
#include "core/sound/sound_path_info.h"

#include "engine/content/data.h"
#include "engine/engine.h"

namespace {

// Loading and writing both walk this list, so they agree on the keys; a new table needs an entry
// here.
constexpr std::pair<const char*, SoundPathInfo::Paths SoundPathInfo::*> kMembers[] = {
    {"soundsPathDic_n", &SoundPathInfo::soundsPathDic_n},
    {"soundsPathDic_zh", &SoundPathInfo::soundsPathDic_zh},
    {"soundsPathDic_en", &SoundPathInfo::soundsPathDic_en},
};

}  // namespace

std::string SoundPathInfo::File() {
    return std::string(soundResPath) + "/SoundsPath.json";
}

std::optional<SoundPathInfo> SoundPathInfo::Load() try {
    const Data table = Data::Load(File());
    SoundPathInfo info;
    for (const auto& [name, paths] : kMembers) {
        const Data listed = table[name];
        for (const auto& [sound, path] : listed.Entries()) (info.*paths)[sound.Text()] = path.Text();
    }
    // A content error on the way discards what was read so far, so callers get a whole table or
    // none.
    return info;
} catch (const ContentError& fault) {
    LogError("声音路径数据没初始化: {}", fault.what());
    return std::nullopt;
}

SoundPathInfo::Paths SoundPathInfo::For(bool chinese) const {
    Paths merged = soundsPathDic_n;
    // `merge` skips names already present, so a path in `soundsPathDic_n` wins over the language's
    // own. It also moves entries out of its source, hence the copy.
    merged.merge(Paths(chinese ? soundsPathDic_zh : soundsPathDic_en));
    return merged;
}

std::string SoundPathInfo::ToJson() const {
    std::vector<Data::Entry> table;
    for (const auto& [name, paths] : kMembers) {
        std::vector<Data::Entry> listed;
        for (const auto& [sound, path] : this->*paths) listed.push_back({Data::OfText(sound), Data::OfText(path)});
        table.push_back({Data::OfText(name), Data::OfMap(std::move(listed))});
    }
    return Data::OfMap(std::move(table)).ToJson();
}
