/*
 * Hands each formatted line to the installed sink or, when there is none, prints warnings and
 * errors to stderr and drops debug lines.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace {

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

void LogLine(LogLevel level, fmt::string_view format, fmt::format_args values) {
    if (Sink()) {
        Sink()(level, fmt::vformat(format, values));
    } else if (level != LogLevel::Debug) {
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", fmt::vformat(format, values));
    }
}

void LogCaught(Owner culprit) {
    try {
        // Rethrows the exception being handled to learn what it says; outside a catch block this
        // would terminate the program.
        throw;
    } catch (const std::exception& fault) {
        LogError("{}: {}", culprit ? culprit->Label() : "(destroyed)", fault.what());
    }
}
