#pragma once

#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

/// Grows evenly to its full size (a scale of 1 in its parent): how a thing appears.
Tween GrowIn(Moved object, float seconds);
/// Shrinks evenly to nothing: how a thing vanishes.
Tween ShrinkAway(Moved object, float seconds);
