#pragma once

#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

/// Moves along one axis of its parent; `MoveX` and its kin (axis_moves.h) move in the world.
Tween MoveLocalX(Moved object, float to, float seconds);
Tween MoveLocalY(Moved object, float to, float seconds);
Tween MoveLocalZ(Moved object, float to, float seconds);
