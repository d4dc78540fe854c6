#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/mono_singleton.h"
#include "engine/base/event.h"

namespace platform {
struct ConfigurationFetch;
}

/// The game's one gateway to analytics and remote configuration. Until the service is ready, events are dropped.
class MyFlurry : public MonoSingleton<MyFlurry> {
public:
    static constexpr const char* planTestKey = "plan";
    static constexpr const char* ad_interval = "ad_interval";

    void InitFirebase();
    static bool isFirebaseInit();

    static void LogEvent(const std::string& name);
    /// Logs every event name that `events` raises, for the whole run; on one that is heard already it does nothing.
    static void HearAll(Event<std::string>& events);
    /// A timer that is running already keeps its earlier start.
    static void StartTime(const std::string& name);
    /// Sends the event with the real seconds since its `StartTime`.
    static void EndTime(const std::string& name);

    /// Always the built-in value, whatever was fetched.
    std::optional<std::string> GetConfig(std::string_view key) const;
    /// Overwrites the built-in "ad_interval", to try the gap between adverts out.
    void firebaseDemo(const std::string& name) { defaults[ad_interval] = name; }

private:
    void FetchDataAsync();
    void FetchComplete(const platform::ConfigurationFetch& fetch);

    std::map<std::string, std::string, std::less<>> defaults{{planTestKey, "A"}, {ad_interval, "1"}};
};
