#pragma once

#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

/// The short way round to an angle in the world, in degrees.
Tween Rotate(Moved object, float to, float seconds);
Tween RotateLocal(Moved object, float to, float seconds);
/// By any number of degrees, whole turns included.
Tween RotateBy(Moved object, float degrees, float seconds);
