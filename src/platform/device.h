#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DeviceCamera;

enum class Language { english, chinese };
enum class Orientation { landscapeLeft, landscapeRight };

/// A reading of the clock on the wall, in seconds from 1970-01-01 00:00 local time.
using LocalTime = std::int64_t;

/// Reads "2026-03-02", "2026-03-02T10:30" or "2026-03-02T10:30:00", with any zone ignored.
std::optional<LocalTime> ParseLocalTime(std::string_view text);
/// Writes "2026-03-02T10:30:00".
std::string FormatLocalTime(LocalTime time);

/// The pixels at each edge of the screen that a notch or a rounded corner may hide.
struct Insets {
    float left = 0, right = 0, bottom = 0, top = 0;
};

/// Facts about the machine that the game runs on. A test may change them at any time.
struct Device {
    Language language = Language::english;
    std::string dataFolder;
    /// Nothing on a desktop waits for the network, so the game is never told to go and find one.
    bool internetReachable = true;
    Insets unsafeEdges;
    Orientation orientation = Orientation::landscapeLeft;
    /// When set, the time of day: it follows the game's frames in place of the real clock.
    std::optional<double> simulatedTime;
    /// A desktop has no apps of the phone's kind.
    std::vector<std::string> installedApps;
    /// The desktop offers the game none.
    std::vector<std::shared_ptr<DeviceCamera>> cameras;
    /// When set, addresses are noted here in place of being opened.
    std::optional<std::vector<std::string>> openedUrls;
    /// A desktop has no store app to take a store's address.
    bool hasStore = false;

    LocalTime Now() const;
    /// Hands a web or store address (http, https, market, itms-apps) to the system, never to a shell. False for any
    /// other kind of address, for a store's without a store app (though it is still noted), and when nothing takes it.
    bool OpenUrl(const std::string& url);
    static bool IsStoreAddress(const std::string& url);
};

/// The language that the user's locale asks for.
Language SystemLanguage();
/// The user's standard place for the data of the program with this folder name.
std::string DefaultDataFolder(const std::string& program);
/// Why the game cannot keep its files in `folder`, which is made if it is missing; empty when it can.
std::optional<std::string> CannotWrite(const std::string& folder);
/// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace platform
