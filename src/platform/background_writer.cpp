/*
 * Saves one file again and again from a thread of its own. Write puts the text in a single waiting
 * slot and numbers it; Work takes it out, replaces the file with the lock released, and then notes
 * success or failure for Written, WaitFor and TakeFailure. The state they share is guarded by
 * mutex_. The new text is synced under a temporary name before the rename, so `path` does not name
 * a half-written file.
 */
#include "platform/background_writer.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kRetryDelay{500};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// A new file beside `path` that is this writer's alone: made here, so never a link that someone left in its place.
int CreateTemporary(const std::string& path, std::string& name) {
    // mkostemp needs the six X at the end and overwrites them in place, so `name` then holds the
    // real name for the rename or the unlink.
    name = path + BackgroundWriter::kTemporarySuffix + "XXXXXX";
    return mkostemp(name.data(), O_CLOEXEC);
}

std::error_code WriteWhole(int file, std::string_view text) {
    while (!text.empty()) {
        // One call may take only a part: if 4 of 10 bytes are written, the loop goes on with the
        // other 6. An interrupted call is simply made again.
        const ssize_t written = write(file, text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(written);
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    // The bytes must be on the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    return fsync(file) == 0 ? std::error_code() : LastError();
}

/// So that the new name outlasts a power cut as well as the new text.
std::error_code SyncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return LastError();
    // Some file systems cannot sync a folder, and need not.
    const std::error_code error = fsync(handle) == 0 || errno == EINVAL ? std::error_code() : LastError();
    // The error has been read already, as close may change errno.
    close(handle);
    return error;
}

std::error_code Replace(const std::string& path, std::string_view text) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    std::string temporary;
    const int file = CreateTemporary(path, temporary);
    if (file < 0) return LastError();
    error = WriteWhole(file, text);
    // Closes in either case, but an earlier error is the one that is kept.
    if (close(file) != 0 && !error) error = LastError();
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    // An error here counts as a failed save, although the new file is already in place.
    return SyncFolder(folder);
}

}  // namespace

void BackgroundWriter::RemoveLeftovers(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + kTemporarySuffix;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        // The second name is what an older version of the game used.
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) || name == file.filename().string() + ".new") fs::remove(entry.path(), error);
    }
}

// thread_ is the last member declared, so everything Work uses exists before the thread starts.
BackgroundWriter::BackgroundWriter(std::string path) : path_(std::move(path)), thread_([this] { Work(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that the thread cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    if (failure_) fmt::print(stderr, "{}\n", *failure_);
}

std::uint64_t BackgroundWriter::Write(std::string text) {
    std::uint64_t version = 0;
    {
        const std::lock_guard lock(mutex_);
        // If versions 1 and 2 come before the thread wakes, only 2 is written, and Written goes
        // from 0 to 2.
        waiting_ = std::move(text);
        version = ++handed_;
    }
    wake_.notify_one();
    return version;
}

std::uint64_t BackgroundWriter::Written() {
    const std::lock_guard lock(mutex_);
    return onDisk_;
}

void BackgroundWriter::WaitFor(std::uint64_t version) {
    std::unique_lock lock(mutex_);
    // A return is no proof of success: it comes at once if the latest try failed. Written tells
    // the difference.
    written_.wait(lock, [&] { return onDisk_ >= version || failing_; });
}

std::optional<std::string> BackgroundWriter::TakeFailure() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void BackgroundWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        // Text is looked at before stopping_, so what is waiting at the end still gets its try.
        if (!waiting_) return;
        // Read before the write: if the stop comes during a write that fails, the text goes back
        // and is tried once more.
        const bool lastTry = stopping_;
        std::string text = *std::exchange(waiting_, std::nullopt);
        // The number belongs to this text, because Write changes both under the same lock.
        const std::uint64_t version = handed_;

        lock.unlock();
        const std::error_code error = Replace(path_, text);
        lock.lock();

        if (error && !failing_) failure_ = fmt::format("cannot save {}: {}", path_, error.message());
        failing_ = bool(error);
        if (!error) onDisk_ = version;
        written_.notify_all();
        if (failing_ && !lastTry) {
            // Newer text that came in during the write wins over the text that failed.
            if (!waiting_) waiting_ = std::move(text);
            // Only stopping cuts this pause short; a new Write waits it out.
            wake_.wait_for(lock, kRetryDelay, [this] { return stopping_; });
        }
    }
}

}  // namespace platform
