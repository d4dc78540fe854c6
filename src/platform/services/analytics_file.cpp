#include "platform/services/analytics_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/device.h"

namespace platform {
namespace {

constexpr const char* kFile = "/analytics.jsonl";
constexpr const char* kOldFile = "/analytics.old.jsonl";

std::string LastError() {
    return std::error_code(errno, std::generic_category()).message();
}

}  // namespace

AnalyticsFile::~AnalyticsFile() {
    Close();
}

void AnalyticsFile::Start(Reply started) {
    std::error_code ignored;  // Opening the file reports whatever is wrong with its folder.
    std::filesystem::create_directories(device_.dataFolder, ignored);
    const Failure failure = Open();
    replies_.Post(std::move(started),
                  failure ? "cannot write " + device_.dataFolder + kFile + ": " + *failure : Failure());
}

Failure AnalyticsFile::Open() {
    // Never through a link that someone left in its place, and never waiting for a pipe.
    file_ = open((device_.dataFolder + kFile).c_str(),
                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (file_ < 0) return LastError();
    struct stat about {};
    if (fstat(file_, &about) != 0 || !S_ISREG(about.st_mode)) {
        Close();
        return "it is no plain file";
    }
    bytes_ = about.st_size;
    return std::nullopt;
}

void AnalyticsFile::Close() {
    if (file_ >= 0) close(file_);
    file_ = -1;
}

void AnalyticsFile::LogEvent(const std::string& name, const std::string& parameter, float value) {
    if (observer) observer(name);

    nlohmann::ordered_json line{{"at", FormatLocalTime(device_.Now())}, {"event", name}};
    if (!parameter.empty()) line[parameter] = value;
    unwritten_ += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // While the file cannot be written, the newest events wait for it.
    if (unwritten_.size() > size_t(kMostBytes))
        unwritten_.erase(0, unwritten_.find('\n', unwritten_.size() - kMostBytes) + 1);
    WriteUnwritten();
}

void AnalyticsFile::WriteUnwritten() {
    if (file_ < 0 && Open()) return;
    while (!unwritten_.empty()) {
        const ssize_t written = write(file_, unwritten_.data(), unwritten_.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            Close();  // And tried again with the next event.
            return;
        }
        unwritten_.erase(0, written);
        bytes_ += written;
    }
    if (bytes_ >= kMostBytes) {
        Close();
        std::error_code ignored;  // The next event finds the same file, and tries again.
        std::filesystem::rename(device_.dataFolder + kFile, device_.dataFolder + kOldFile, ignored);
    }
}

void AnalyticsFile::Fetch(std::function<void(const ConfigurationFetch&)> done) {
    const ConfigurationFetch fetch{.completed = true, .succeeded = true, .time = FormatLocalTime(device_.Now())};
    replies_.Post([done = std::move(done), fetch] { done(fetch); });
}

}  // namespace platform
