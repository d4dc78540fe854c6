#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

/// The time of each frame of a run, so that a run is judged by its slow frames as well as its middle one.
class FrameTimes {
public:
    explicit FrameTimes(benchmark::State& state) : state_(state) { spans_.reserve(state.max_iterations); }

    /// Times one frame.
    template <class Frame>
    void Time(Frame&& frame) {
        if (spans_.empty()) workBefore_ = Work();
        const auto start = std::chrono::steady_clock::now();
        frame();
        spans_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    /// Reports the median frame and the one that nine frames in ten are quicker than, and the processor time that a
    /// frame took on all threads: the renderer's too, which a busy machine sways far less than the time on the clock.
    void Report() {
        state_.counters["median_ms"] = Percentile(0.5);
        state_.counters["p90_ms"] = Percentile(0.9);
        if (!spans_.empty()) state_.counters["work_ms"] = (Work() - workBefore_) / double(spans_.size());
    }

private:
    static double Work() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    double Percentile(double share) {
        if (spans_.empty()) return 0;
        const auto at = spans_.begin() + std::min(spans_.size() - 1, size_t(share * double(spans_.size())));
        std::nth_element(spans_.begin(), at, spans_.end());
        return *at;
    }

    benchmark::State& state_;
    std::vector<double> spans_;
    double workBefore_ = 0;
};
