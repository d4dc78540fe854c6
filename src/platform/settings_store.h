#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class BackgroundWriter;

/// What the game remembers between runs: strings and integers by key, in one JSON file.
class SettingsStore {
public:
    /// Reads `path`. A file that cannot be understood is kept aside under another name, and the store starts empty;
    /// one with some values that cannot be read keeps the rest, and a copy of the whole is kept aside.
    explicit SettingsStore(const std::string& path);
    /// Waits until the last changes are on the disk.
    ~SettingsStore();

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    /// A key that is missing, or holds the other type, reads as `fallback`.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    /// Forgets every key.
    void DeleteAll();

    /// No change is left off the disk for longer than this much play.
    static constexpr double kLongestUnsavedSeconds = 0.25;
    /// Starts writing the file if anything changed, and returns at once; but when a change handed over more than
    /// `kLongestUnsavedSeconds` before `played` (the seconds of play so far) is still not on the disk, it waits for
    /// it first, unless writing fails. A fast disk keeps that up without waiting.
    void SaveChanges(double played);
    /// Why the file could not be written, once for each spell of failures. Writing is tried again by itself.
    std::optional<std::string> TakeWriteFailure();

private:
    using Value = std::variant<int, std::string>;

    /// Throws when the text is no store at all.
    void Read(const std::string& path, const std::string& text);
    void Set(std::string_view key, Value value);

    /// A version handed to the writer, and when in play.
    struct Handed {
        std::uint64_t version;
        double played;
    };

    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    /// Oldest first, those that may not be on the disk yet.
    std::deque<Handed> unwritten_;
    std::unique_ptr<BackgroundWriter> writer_;
};

}  // namespace platform
