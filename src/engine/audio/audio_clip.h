#pragma once

#include <string>
#include <string_view>

/// A baked sound. It stays compressed in memory and is decoded as it plays.
struct AudioClip {
    /// The last part of its path.
    std::string name;
    std::string ogg;
    double seconds = 0;

    /// The clip at a resource path such as "Sounds/click1", which lasts for the run. Null when there is none.
    static const AudioClip* Load(std::string_view path);
};
