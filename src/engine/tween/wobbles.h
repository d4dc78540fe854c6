#pragma once

#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

/// Trembles round its local position by up to `strength`, ever less. `vibrato` is swings a second.
Tween Shake(Moved object, Vec2 strength, float seconds, float vibrato = 10);
/// Swells by `punch` and wobbles back to its scale.
Tween PunchScale(Moved object, Vec2 punch, float seconds, float vibrato = 10);
/// Tips by `degrees` and wobbles back to its angle.
Tween PunchAngle(Moved object, float degrees, float seconds, float vibrato = 10);
