#pragma once

#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

/// Moves along one axis of the world; `MoveLocalX` and its kin (local_axis_moves.h) move in the parent.
Tween MoveX(Moved object, float to, float seconds);
Tween MoveY(Moved object, float to, float seconds);
Tween MoveZ(Moved object, float to, float seconds);
