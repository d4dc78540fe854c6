#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/rect.h"

class Goods;
class Object;

/// What must hold however the game is played. Each check throws a `PlayError` that says what does not.
class Invariants {
public:
    /// Call this every frame: it notes what is being held, and where.
    void Watch();
    /// Call this when nothing has been touched for a while.
    void CheckAtRest();

    static void CheckPositions();

private:
    /// Something that was in a hand, and the room or floor that it was in then.
    struct Handled {
        Ref<Goods> goods;
        Ref<Object> room;
        Rect bounds;
    };

    static void CheckCounts();

    std::vector<Handled> handled_;
};
