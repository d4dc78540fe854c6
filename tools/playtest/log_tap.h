#pragma once

#include <cstdio>

#include "engine/base/log.h"

/// While it lives, hands every logged error to a function. Warnings still go to the standard error stream.
class LogTap {
public:
    explicit LogTap(std::function<void(const std::string& error)> onError)
        : outer_(SetLogSink([onError = std::move(onError)](LogLevel level, const std::string& line) {
              if (level == LogLevel::Error) onError(line);
              if (level == LogLevel::Warning) fmt::print(stderr, "warning: {}\n", line);
          })) {}
    ~LogTap() { SetLogSink(std::move(outer_)); }
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

private:
    LogSink outer_;
};
