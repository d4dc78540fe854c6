#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

/// Replaces one file from a thread of its own, so that a frame does not wait for the disk.
/// Whenever the power goes, the file is a whole old version or a whole new one.
class BackgroundWriter {
public:
    /// Each version is written to a file of its own, `path` + this + some letters, and then renamed to `path`.
    static constexpr const char* kTemporarySuffix = ".new-";
    /// Removes what writers that were stopped halfway left behind. Only for the one program that owns the folder.
    static void RemoveLeftovers(const std::string& path);

    explicit BackgroundWriter(std::string path);
    /// Makes one last try at what is still unwritten.
    ~BackgroundWriter();

    /// Takes the place of any version that is still waiting. Returns its number: versions count from 1.
    std::uint64_t Write(std::string text);
    /// The newest version that is on the disk; 0 before the first.
    std::uint64_t Written();
    /// Until that version or a newer one is on the disk, or writing fails.
    void WaitFor(std::uint64_t version);
    /// The reason for the first failure since the last success, once.
    std::optional<std::string> TakeFailure();

private:
    void Work();

    const std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_, written_;
    std::optional<std::string> waiting_;
    std::optional<std::string> failure_;
    std::uint64_t handed_ = 0, onDisk_ = 0;
    bool failing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
