#pragma once

#include <ios>

#include "platform/services/analytics.h"

namespace platform {

struct Device;

/// Analytics that never leave the machine: JSON lines in the data folder. There is no server, so a fetch of the
/// configuration brings nothing new.
class AnalyticsFile : public Analytics {
public:
    /// A file this long becomes "analytics.old.jsonl", in place of the one before.
    static constexpr std::streamoff kMostBytes = std::streamoff{256} * 1024;

    AnalyticsFile(const Device& device, Replies& replies) : device_(device), replies_(replies) {}
    ~AnalyticsFile() override;
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    void Start(Reply started) override;
    void LogEvent(const std::string& name) override { LogEvent(name, {}, 0); }
    void LogEvent(const std::string& name, const std::string& parameter, float value) override;
    void SetDefaults(const Configuration&, std::function<void()> done) override { replies_.Post(std::move(done)); }
    void Fetch(std::function<void(const ConfigurationFetch&)> done) override;
    void Activate(std::function<void()> done) override { replies_.Post(std::move(done)); }

    /// For tests: hears of each event.
    std::function<void(const std::string& name)> observer;

private:
    /// Why the file cannot be opened.
    Failure Open();
    void Close();
    /// Events that the file could not take are tried again with the next one, as a save is.
    void WriteUnwritten();

    const Device& device_;
    Replies& replies_;
    int file_ = -1;
    std::streamoff bytes_ = 0;
    std::string unwritten_;
};

}  // namespace platform
