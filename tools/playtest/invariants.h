#pragma once

#include <vector>

#include "engine/base/ref.h"

class Goods;

/// What must hold however the game is played. Each check throws a `PlayError` that says what does not.
class Invariants {
public:
    /// Call this every frame: it notes what is being held.
    void Watch();
    /// Call this when nothing has been touched for a while.
    void CheckAtRest();

    static void CheckPositions();
    /// Every drop target counts just what it holds.
    static void CheckCounts();

private:
    std::vector<Ref<Goods>> handled_;
};
