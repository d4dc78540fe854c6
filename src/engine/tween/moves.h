#pragma once

#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

/// Moves to a point in the world, or in its parent with `MoveLocal`. A Vec2 leaves z alone.
Tween Move(Moved object, Vec3 to, float seconds);
Tween Move(Moved object, Vec2 to, float seconds);
Tween MoveLocal(Moved object, Vec3 to, float seconds);
Tween MoveLocal(Moved object, Vec2 to, float seconds);
/// Moves by an amount in its parent, on top of whatever else moves it meanwhile: a bob and a dip add up.
Tween MoveLocalBy(Moved object, Vec3 by, float seconds);
