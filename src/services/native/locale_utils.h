#pragma once

#include <string>

/// Which country the player is in.
struct LocaleUtils {
    static constexpr const char* China = "CN";
    static constexpr const char* HongKong = "HK";
    static constexpr const char* India = "IN";

    /// Two letters, from the settings of the build.
    static std::string GetCountryCode();
};
