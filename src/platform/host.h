#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/folder_lock.h"
#include "platform/http.h"
#include "platform/services/replies.h"
#include "platform/settings_store.h"
#include "platform/window.h"

namespace platform {

class TemporaryFolder;

/// How to start a run. The defaults suit a test: no window, nothing kept, and the same game every time.
struct HostOptions {
    WindowMode mode = WindowMode::headless;
    Size screen;
    std::string title;  ///< The window's.
    Language language = Language::english;
    std::string dataFolder;  ///< Empty for a fresh folder that is removed afterwards.
    std::uint32_t seed = 1;
    std::optional<LocalTime> now = ParseLocalTime("2026-03-02T10:00");  ///< Empty for the real clock.
    BuildSettings settings;
};

/// All that one run of the game gets from outside.
class Host {
    std::unique_ptr<TemporaryFolder> temporary_;  // First, so that it outlives the store.

public:
    explicit Host(const HostOptions& options = {});
    ~Host();

    /// Closes a frame: saves what it changed, and moves a simulated clock on.
    void EndFrame(double seconds);

    const std::uint32_t seed;
    BuildSettings settings;
    Device device;
    /// Taken before anything is shown or read, so that a second copy of the game on the folder does neither.
    const FolderLock lock;
    Window window;
    SettingsStore store;
    Replies replies;
    Http http{replies};

private:
    double played_ = 0;  ///< Seconds, by the frames' own clock.
};

}  // namespace platform
