#pragma once

#include "engine/engine.h"

/// Scrolls the room while the item beside it is dragged near an edge of the screen. Every `Goods` gets one.
class DragMoveCam : public Component {
public:
    bool canMove = false;

    void Describe(Fields& fields) override { FIELDS(canMove); }

    /// One frame of the drag.
    void MouseDrag() const;
};
