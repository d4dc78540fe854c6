/*
 * Reads the device's clock and does arithmetic between moments in whole seconds and spans that may
 * hold fractions.
 */
#include "core/util/time_tool.h"

#include "engine/runtime.h"
#include "platform/host.h"

DateTime TimeTool::GetNowTime() {
    return Engine::Host().device.Now();
}

DateTime TimeTool::GetFutureTime(TimeSpan timeSpan) {
    // Rounds to the nearest whole second, so a span of 1.5 lands 2 seconds from now.
    return GetNowTime() + std::llround(timeSpan);
}

DateTime TimeTool::GetFutureTime(double seconds, double minutes, double hours, double days) {
    return GetFutureTime(days * kSecondsPerDay + (hours * 60 + minutes) * 60 + seconds);
}

TimeSpan TimeTool::GetLeftTime(DateTime fetureTime, DateTime nowTime) {
    return fetureTime - nowTime;
}

TimeSpan TimeTool::GetJianGeTime(DateTime fetureTime, DateTime nowTime) {
    return std::abs(GetLeftTime(fetureTime, nowTime));
}
