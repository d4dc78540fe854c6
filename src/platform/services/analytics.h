/*
 * Declares what the game asks of an analytics service; results come back through callbacks, not
 * return values.
 */
#pragma once

#include <map>

#include "platform/services/replies.h"

namespace platform {

using Configuration = std::map<std::string, std::string, std::less<>>;

// What a fetch hands to its callback. AnalyticsFile always reports success and gives the time as
// FormatLocalTime writes it, such as "2026-03-02T10:30:00".
struct ConfigurationFetch {
    bool completed = false;
    bool succeeded = false;
    std::string time;
};

/// Takes the game's analytics events, and keeps its remote configuration.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Start(Reply started) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, float value) = 0;

    virtual void SetDefaults(const Configuration& defaults, std::function<void()> done) = 0;
    virtual void Fetch(std::function<void(const ConfigurationFetch&)> done) = 0;
    virtual void Activate(std::function<void()> done) = 0;
};

}  // namespace platform
