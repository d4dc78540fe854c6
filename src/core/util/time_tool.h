#pragma once

#include "platform/device.h"

/// A length of time, in seconds.
using TimeSpan = double;
/// A moment on the device's local clock, in whole seconds.
using DateTime = platform::LocalTime;

namespace TimeTool {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

DateTime GetNowTime();
DateTime GetFutureTime(TimeSpan timeSpan);
DateTime GetFutureTime(double seconds, double minutes, double hours, double days);
/// Negative once `fetureTime` has passed.
TimeSpan GetLeftTime(DateTime fetureTime, DateTime nowTime);
/// The gap between the two, never negative.
TimeSpan GetJianGeTime(DateTime fetureTime, DateTime nowTime);

}  // namespace TimeTool
