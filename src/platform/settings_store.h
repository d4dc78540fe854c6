#pragma once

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

    /// Starts writing the file if anything changed, and returns at once.
    void SaveChanges();
    /// Why the file could not be written, once for each spell of failures. Writing is tried again by itself.
    std::optional<std::string> TakeWriteFailure();

private:
    using Value = std::variant<int, std::string>;

    /// Throws when the text is no store at all.
    void Read(const std::string& path, const std::string& text);
    void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    std::unique_ptr<BackgroundWriter> writer_;
};

}  // namespace platform
