#pragma once

/// Follows a finger along one axis, so that a slow drag looks steady in every frame.
///
/// Devices report whole pixels, at their own rate, and fingers tremble. Taken raw, a slow drag would be a series of
/// steps, stops and small retreats, which the game would take for shaking. So small retreats are ignored, and the last
/// pixel of each step is spread over the frames that follow it. Nothing lags by more than that pixel.
class SteadyAxis {
public:
    SteadyAxis(float start, float pixel) : pixel_(pixel), furthest_(start), shown_(start) {}

    /// Takes the finger's place, once a frame. True when it has really moved.
    bool Follow(float finger);
    float Position() const { return shown_; }

private:
    float pixel_;
    float furthest_;
    float shown_;
    float heading_ = 0;
};
