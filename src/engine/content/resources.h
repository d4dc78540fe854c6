#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's files. A `file` is a path inside the content folder, with its ending.
struct Resources {
    /// The sources, which are read as they are: templates, rigs and tables.
    static const std::string& ContentFolder();
    /// What the bake tool made of the rest: atlases, clips and fonts.
    static const std::string& BakedFolder();
    static void SetFolders(std::string content, std::string baked);

    static bool Exists(std::string_view file);
    /// The bytes of a content file; nothing when it cannot be read.
    static std::optional<std::string> Read(std::string_view file);
    static std::optional<std::string> ReadBaked(std::string_view file);
    /// The content files at any depth below `folder` whose names have this ending, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending);
};
