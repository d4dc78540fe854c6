#pragma once

#include <span>
#include <vector>

#include "engine/input/steady_axis.h"
#include "engine/input/touch.h"
#include "platform/input_event.h"

/// Turns a device's reports, which come at any rate, into one touch per finger per frame.
class TouchTracker {
public:
    void Report(const platform::InputEvent& event) { reports_.push_back(event); }
    /// Cancels every finger in the next frame. They count again once they have been lifted.
    void CancelAll();
    void NextFrame(float screenHeight);

    std::span<const Touch> Touches() const { return touches_; }

private:
    struct Finger {
        std::int64_t device;
        Touch touch;
        Vec2 reported;
        SteadyAxis x, y;
        bool dragging = false;
    };

    /// False when the report must wait for the next frame.
    bool Apply(const platform::InputEvent& report);
    void Follow(Finger& finger) const;
    int FreeId() const;

    float pixel_ = 1;  ///< One pixel of a screen 1080 high.
    std::vector<platform::InputEvent> reports_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    bool cancelling_ = false;
};
