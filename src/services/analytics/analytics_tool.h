#pragma once

#include "services/services.h"

/// Sends events straight to the analytics service, ready or not. Game code goes through `MyFlurry`.
struct AnalyticsTool {
    static void LogEvent(const std::string& evtName) { Services::Analytics().LogEvent(evtName); }
    static void LogDuration(const std::string& evtName, float duration) {
        Services::Analytics().LogEvent(evtName, "time", duration);
    }
};
