#pragma once

#include "engine/tween/tween.h"

/// Takes any number, vector or colour from what `read()` gives to `to`, handing each step to `write`.
template <class T, class Read, class Write>
Tween TweenProperty(Owner owner, Read read, T to, float seconds, Write write) {
    return Animate(owner, seconds, [=] {
        return [from = T(read()), to, write](float share) { write(share == 1 ? to : Lerp(from, to, share)); };
    });
}

/// A plain number: `TweenValue(this, 0, 1, 2, [this](float level) { Fill(level); })`.
Tween TweenValue(Owner owner, float from, float to, float seconds, PooledFunction<void(float)> write);
