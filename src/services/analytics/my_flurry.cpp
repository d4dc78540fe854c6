/*
 * Starts analytics, forwards events and durations, and answers configuration lookups. InitFirebase
 * begins a chain in which each step is started by the reply to the one before: start, defaults,
 * fetch, activate. Events sent before the service is ready are dropped, not queued.
 */
#include "services/analytics/my_flurry.h"

#include "engine/engine.h"
#include "services/analytics/analytics_tool.h"
#include "services/native/locale_utils.h"
#include "services/services.h"

REGISTER(MyFlurry, .role = Role::AddedAtRunTime);

namespace {

struct AnalyticsState {
    bool ready = false;
    std::map<std::string, double> timer_Dic;
};

}  // namespace

bool MyFlurry::isFirebaseInit() {
    return PerRun<AnalyticsState>().ready;
}

void MyFlurry::InitFirebase() {
    object->KeepAcrossScenes();
    Services::Analytics().Start(CallBack<platform::Failure>(this, [this](const platform::Failure& failure) {
        if (failure) return LogWarning("Analytics are off: {}", *failure);
        // Set before the defaults and the fetch, so events flow even if the fetch fails.
        PerRun<AnalyticsState>().ready = true;
        Services::Analytics().SetDefaults(defaults, CallBack<>(this, &MyFlurry::FetchDataAsync));
    }));
}

void MyFlurry::FetchDataAsync() {
    LogDebug("Fetching data...");
    Services::Analytics().Fetch(CallBack<platform::ConfigurationFetch>(this, &MyFlurry::FetchComplete));
}

void MyFlurry::FetchComplete(const platform::ConfigurationFetch& fetch) {
    if (!fetch.completed) return LogWarning("Retrieval hasn't finished.");
    if (!fetch.succeeded) return;
    Services::Analytics().Activate(
        [time = fetch.time] { LogDebug("Remote data loaded and ready for use. Last fetch time {0}.", time); });
}

void MyFlurry::HearAll(Event<std::string>& events) {
    // The test keeps repeated calls from logging an event twice. It counts any listener, so call
    // this before others are added.
    if (!events.HasListeners()) events.Add(Instance(), [](const std::string& name) { LogEvent(name); });
}

void MyFlurry::LogEvent(const std::string& name) {
    if (isFirebaseInit()) AnalyticsTool::LogEvent(name);
}

void MyFlurry::StartTime(const std::string& name) {
    // A second start under the same name keeps the first time.
    PerRun<AnalyticsState>().timer_Dic.try_emplace(name, Time::Unscaled());
}

void MyFlurry::EndTime(const std::string& name) {
    // The timer is removed even when analytics are not ready, so the next StartTime begins afresh.
    const auto timer = PerRun<AnalyticsState>().timer_Dic.extract(name);
    // Rooms end their timers whether or not they were entered the usual way, so this is no fault.
    if (!timer) return LogDebug("The timer's key does not exist: {}", name);
    if (isFirebaseInit()) AnalyticsTool::LogDuration(name, Time::Unscaled() - timer.mapped());
}

std::optional<std::string> MyFlurry::GetConfig(std::string_view key) const {
    // Lookups read the local defaults, so they work before analytics have started. An unknown key
    // gives nullopt, which equals no string a caller compares it with.
    const auto found = defaults.find(key);
    if (found == defaults.end()) return std::nullopt;
    LogDebug("Country {}", LocaleUtils::GetCountryCode());
    return found->second;
}
