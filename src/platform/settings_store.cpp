#include "platform/settings_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/background_writer.h"
#include "platform/plain_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Far more than the game ever writes.
constexpr size_t kMostBytes = 16 << 20;

/// The first "NAME.damaged-N" that is free.
std::string FreeAsideName(const std::string& path) {
    std::error_code error;
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.damaged-{}", path, number);
        if (!fs::exists(fs::symlink_status(aside, error))) return aside;
    }
}

/// Moves a file that cannot be read to the first free "NAME.damaged-N". False when it cannot be moved.
bool MoveAside(const std::string& path) {
    const std::string aside = FreeAsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    fmt::print(stderr, "{} cannot be read; {}\n", path,
               error ? "it is left alone and this game is not saved" : "it is kept as " + aside);
    return !error;
}

/// Keeps a copy of a file that was read in part, which stays where it is until its good part replaces it.
void CopyAside(const std::string& path, const std::string& text, const std::string& unread) {
    const std::string aside = FreeAsideName(path);
    const int file = open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool copied = file >= 0 && write(file, text.data(), text.size()) == ssize_t(text.size()) && fsync(file) == 0;
    if (file >= 0) close(file);
    fmt::print(stderr, "{}: {} cannot be read and {}; the rest is kept\n", path, unread,
               copied ? "the whole file is kept as " + aside : "is lost");
}

}  // namespace

SettingsStore::SettingsStore(const std::string& path) {
    try {
        if (const std::optional<std::string> text = ReadPlainFile(path, kMostBytes)) Read(path, *text);
    } catch (const std::exception&) {
        values_.clear();
        if (!MoveAside(path)) return;
    }
    writer_ = std::make_unique<BackgroundWriter>(path);
}

SettingsStore::~SettingsStore() {
    // The game is closing: a last save that cannot even be put together is lost, rather than ending it with a crash.
    try {
        SaveChanges(0);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The last changes could not be saved: {}\n", error.what());
    }
}

void SettingsStore::Read(const std::string& path, const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) throw std::runtime_error("no object");
    std::string unread;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            values_[key] = value.get<int>();
        } else {
            unread += fmt::format("{}'{}'", unread.empty() ? "" : ", ", key);
        }
    }
    if (unread.empty()) return;
    CopyAside(path, text, unread);
    changed_ = true;
}
std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const auto* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* number = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

void SettingsStore::Set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    changed_ |= added || entry->second != value;
    entry->second = std::move(value);
}

void SettingsStore::DeleteKey(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void SettingsStore::DeleteAll() {
    changed_ |= !values_.empty();
    values_.clear();
}

void SettingsStore::SaveChanges(double played) {
    if (!writer_) return;
    if (changed_) {
        changed_ = false;
        auto json = nlohmann::json::object();
        for (const auto& entry : values_) {
            std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
        }
        const std::uint64_t version =
            writer_->Write(json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
        unwritten_.push_back({version, played});
    }
    const std::uint64_t written = writer_->Written();
    while (!unwritten_.empty() && unwritten_.front().version <= written) unwritten_.pop_front();
    if (unwritten_.empty() || played - unwritten_.front().played <= kLongestUnsavedSeconds) return;
    // A slow disk, or play much faster than the clock: the oldest change may not wait any longer.
    writer_->WaitFor(unwritten_.front().version);
    // What a failing disk still lacks is tried again by the writer, without holding up play.
    while (!unwritten_.empty() && (unwritten_.front().version <= writer_->Written() ||
                                   played - unwritten_.front().played > kLongestUnsavedSeconds)) {
        unwritten_.pop_front();
    }
}

std::optional<std::string> SettingsStore::TakeWriteFailure() {
    return writer_ ? writer_->TakeFailure() : std::nullopt;
}

}  // namespace platform
