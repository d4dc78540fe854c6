#pragma once

#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

/// Scales to a shape in its parent, or along one axis. A Vec2 leaves z alone. Evenly: scales.h.
Tween Scale(Moved object, Vec3 to, float seconds);
Tween Scale(Moved object, Vec2 to, float seconds);
Tween ScaleX(Moved object, float to, float seconds);
Tween ScaleY(Moved object, float to, float seconds);
