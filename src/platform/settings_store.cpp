#include "platform/settings_store.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/background_writer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Renames a file to the first free "NAME.damaged-N". False when it cannot be moved.
bool KeepAside(const std::string& path) {
    std::error_code error;
    std::string aside;
    int number = 1;
    do {
        aside = fmt::format("{}.damaged-{}", path, number++);
    } while (fs::exists(aside, error));
    fs::rename(path, aside, error);
    fmt::print(stderr, "{} cannot be read; {}\n", path,
               error ? "it is left alone and this game is not saved" : "it is kept as " + aside);
    return !error;
}

}  // namespace

SettingsStore::SettingsStore(const std::string& path) {
    std::error_code error;
    if (fs::exists(path, error) && !Read(path)) {
        values_.clear();
        if (!KeepAside(path)) return;
    }
    writer_ = std::make_unique<BackgroundWriter>(path);
}

SettingsStore::~SettingsStore() {
    SaveChanges();
}

bool SettingsStore::Read(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    const auto json = nlohmann::json::parse(std::ifstream(path), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return false;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            values_[key] = value.get<int>();
        } else {
            return false;
        }
    }
    return true;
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

void SettingsStore::SaveChanges() {
    if (!changed_ || !writer_) return;
    changed_ = false;
    auto json = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    writer_->Write(json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

std::optional<std::string> SettingsStore::TakeWriteFailure() {
    return writer_ ? writer_->TakeFailure() : std::nullopt;
}

}  // namespace platform
