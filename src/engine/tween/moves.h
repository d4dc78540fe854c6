#pragma once

#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

/// Moves to a point in the world, or in its parent with `MoveLocal`. A Vec2 leaves z alone.
Tween Move(Moved object, Vec3 to, float seconds);
Tween Move(Moved object, Vec2 to, float seconds);
Tween MoveLocal(Moved object, Vec3 to, float seconds);
Tween MoveLocal(Moved object, Vec2 to, float seconds);
