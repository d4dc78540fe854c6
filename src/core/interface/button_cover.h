#pragma once

#include <vector>

#include "engine/math/rect.h"

/// The parts of the room that the interface's buttons lie over, as the view stands when it is made.
class ButtonCover {
public:
    ButtonCover();

    /// Whether a button lies over any part of this rectangle of the room.
    bool Over(const Rect& world) const;

private:
    std::vector<Rect> areas_;
};
