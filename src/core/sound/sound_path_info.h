#pragma once

#include <map>
#include <optional>
#include <string>

/// The table that gives each `SoundType` name the resource path of its clip.
struct SoundPathInfo {
    using Paths = std::map<std::string, std::string>;

    static constexpr const char* soundResPath = "Sounds";

    /// For both languages, for Chinese alone, and for every other.
    Paths soundsPathDic_n, soundsPathDic_zh, soundsPathDic_en;

    /// The table's file, from the content folder.
    static std::string File();
    /// Nothing, and an error in the log, when the table is missing or broken.
    static std::optional<SoundPathInfo> Load();

    /// The common paths together with those of one language.
    Paths For(bool chinese) const;
    std::string ToJson() const;
};
