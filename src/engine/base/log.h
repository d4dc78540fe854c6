#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

#include "engine/base/ref.h"

enum class LogLevel { Debug, Warning, Error };

/// Receives every line. Without a sink, warnings and errors go to the standard error stream.
using LogSink = std::function<void(LogLevel level, const std::string& line)>;

/// Returns the sink that it replaces.
LogSink SetLogSink(LogSink sink);

void LogLine(LogLevel level, fmt::string_view format, fmt::format_args values);

/// A diagnostic, shown only to a sink.
template <class... Values>
void LogDebug(fmt::format_string<Values...> format, Values&&... values) {
    LogLine(LogLevel::Debug, format, fmt::make_format_args(values...));
}

/// Trouble from outside, such as a full disk or a damaged save, that the game copes with.
template <class... Values>
void LogWarning(fmt::format_string<Values...> format, Values&&... values) {
    LogLine(LogLevel::Warning, format, fmt::make_format_args(values...));
}

/// A fault of the game or its content. The game goes on, but any test that sees one fails.
template <class... Values>
void LogError(fmt::format_string<Values...> format, Values&&... values) {
    LogLine(LogLevel::Error, format, fmt::make_format_args(values...));
}

/// Inside a catch block: logs the exception as an error of `culprit`.
void LogCaught(Owner culprit);

/// Runs game code. If it throws, the fault is logged and the caller goes on.
template <class Action>
void Guarded(Owner culprit, Action&& action) {
    try {
        action();
    } catch (const std::exception&) {
        LogCaught(culprit);
    }
}
