#pragma once

#include "engine/tween/tween.h"

/// Holds the one tween of a kind that runs on a thing, such as what scales a button: the next stops the last where it
/// stands. `scale_.Replace(Scale(this, 1.2f, 0.1f)).OnComplete(this, &Button::Settle)`.
class TweenSlot {
public:
    /// Stops the tween held so far, without calling back, and holds `next`.
    Tween Replace(Tween next) {
        tween_.Kill();
        return tween_ = std::move(next);
    }
    /// Stops the tween held, where it stands and without calling back.
    void Kill() const { tween_.Kill(); }
    /// Jumps to its end and calls back.
    void Complete() const { tween_.Complete(); }
    /// Neither killed nor over.
    bool IsActive() const { return tween_.IsActive(); }

private:
    Tween tween_;
};
