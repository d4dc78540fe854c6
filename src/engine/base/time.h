#pragma once

#include "engine/base/per_run.h"

/// The game's clock. Every frame is exactly as long as the next, however fast the processor runs them.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.f / kFramesPerSecond;
    static constexpr float kFixedStepSeconds = 0.02f;
    /// Forgives rounding, so that a wait of 0.3 s ends in frame 18 and not in frame 19.
    static constexpr float kTolerance = 1e-4f;

    /// Scaled seconds since launch.
    static double Now() { return PerRun<Time>().now_; }
    /// Scaled seconds that this frame lasts; inside a fixed step, the step's length.
    static float Delta() { return PerRun<Time>().delta_; }
    /// Seconds since launch, whatever the scale.
    static double Unscaled() { return static_cast<double>(Frame()) / kFramesPerSecond; }
    static int Frame() { return PerRun<Time>().frame_; }

    static float Scale() { return PerRun<Time>().scale_; }
    /// 0 freezes game time from the next frame on.
    static void SetScale(float scale) { PerRun<Time>().scale_ = scale; }

private:
    friend class Engine;

    void BeginFrame() {
        ++frame_;
        delta_ = kFrameSeconds * scale_;
        now_ += static_cast<double>(scale_) / kFramesPerSecond;
    }

    template <class Step>
    void RunFixedSteps(Step step) {
        const float frameDelta = std::exchange(delta_, kFixedStepSeconds);
        for (; (fixedSteps_ + 1) * 0.02 <= now_ + kTolerance; ++fixedSteps_) step();
        delta_ = frameDelta;
    }

    double now_ = 0;
    float delta_ = 0;
    float scale_ = 1;
    int frame_ = 0;
    int fixedSteps_ = 0;
};
