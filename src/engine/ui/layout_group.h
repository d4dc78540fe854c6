#pragma once

#include "engine/math/vec.h"
#include "engine/scene/component.h"

/// Keeps its active children in rows, left to right and top to bottom, with every row centred on the object's
/// rectangle, or on the object itself when it has none.
class LayoutGroup : public Component {
public:
    /// From the middle of one child to the middle of the next, across and down.
    Vec2 pitch{100, 100};
    /// 0 puts them all in one row, 1 in one column.
    int columns = 0;

    void Describe(Fields& fields) override;
    void LateUpdate() override;
};
