#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

/// Replaces one file from a thread of its own, so that a slow disk never stalls a frame.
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

    /// Takes the place of any version that is still waiting.
    void Write(std::string text);
    /// The reason for the first failure since the last success, once.
    std::optional<std::string> TakeFailure();

private:
    void Work();

    const std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::string> waiting_;
    std::optional<std::string> failure_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
