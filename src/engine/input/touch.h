#pragma once

#include "engine/math/vec.h"

enum class TouchPhase {
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,  ///< Taken away, by an advert or a loss of focus: let go, but click nothing.
};

/// One finger in one frame. Every finger has a frame of `Began` and a later one of `Ended` or `Canceled`.
struct Touch {
    int fingerId = 0;  ///< The lowest number that was free when it came down.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Screen pixels from the bottom left corner.
    Vec2 deltaPosition;

    bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};
