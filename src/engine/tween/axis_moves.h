#pragma once

#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

/// Moves along one axis, in the world or in its parent with `MoveLocal*`.
Tween MoveX(Moved object, float to, float seconds);
Tween MoveY(Moved object, float to, float seconds);
Tween MoveZ(Moved object, float to, float seconds);
Tween MoveLocalX(Moved object, float to, float seconds);
Tween MoveLocalY(Moved object, float to, float seconds);
Tween MoveLocalZ(Moved object, float to, float seconds);
