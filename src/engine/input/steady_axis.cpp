/*
 * Keeps the furthest point the finger has reached and lets the shown one trail it by at most one
 * `pixel_`.
 */
#include "engine/input/steady_axis.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTremblePixels = 3;
constexpr float kGapKeptPerFrame = 0.98f;  // With the next figure, bridges a silence of about two seconds.
constexpr float kSettledPixels = 0.1f;

}  // namespace

bool SteadyAxis::Follow(float finger) {
    const float step = finger - furthest_;
    // `heading_` starts at 0, so the first step must pass the tremble limit whichever way it goes.
    const bool moved = step * heading_ > 0 || std::abs(step) > kTremblePixels * pixel_;
    if (moved) {
        heading_ = step > 0 ? 1 : -1;
        furthest_ = finger;
    }
    const float gap = furthest_ - shown_;
    // With `pixel_` 1, a jump from 0 to 10 shows 9 at once and 9.02 a frame later.
    if (std::abs(gap) > kSettledPixels * pixel_)
        shown_ = furthest_ - std::clamp(gap * kGapKeptPerFrame, -pixel_, pixel_);
    return moved;
}
