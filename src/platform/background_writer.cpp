#include "platform/background_writer.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kRetryDelay{500};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteToDisk(const std::string& path, std::string_view text) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return LastError();
    std::error_code error;
    while (!text.empty() && !error) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(written);
        } else if (errno != EINTR) {
            error = LastError();
        }
    }
    if (!error && fsync(file) != 0) error = LastError();
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

std::error_code Replace(const std::string& path, std::string_view text) {
    const std::string temporary = path + ".new";
    std::error_code ignored;  // Opening the file reports whatever is wrong with its folder.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::error_code error = WriteToDisk(temporary, text);
    if (!error) fs::rename(temporary, path, error);
    if (error) unlink(temporary.c_str());
    return error;
}

}  // namespace

BackgroundWriter::BackgroundWriter(std::string path) : path_(std::move(path)), thread_([this] { Work(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    if (failure_) fmt::print(stderr, "{}\n", *failure_);
}

void BackgroundWriter::Write(std::string text) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(text);
    }
    wake_.notify_one();
}

std::optional<std::string> BackgroundWriter::TakeFailure() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void BackgroundWriter::Work() {
    std::unique_lock lock(mutex_);
    for (bool failing = false;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;
        const bool lastTry = stopping_;
        std::string text = *std::exchange(waiting_, std::nullopt);

        lock.unlock();
        const std::error_code error = Replace(path_, text);
        lock.lock();

        if (error && !failing) failure_ = fmt::format("cannot save {}: {}", path_, error.message());
        failing = bool(error);
        if (failing && !lastTry) {
            if (!waiting_) waiting_ = std::move(text);
            wake_.wait_for(lock, kRetryDelay, [this] { return stopping_; });
        }
    }
}

}  // namespace platform
