#pragma once

#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

/// Scales to a size in its parent. A Vec2 leaves z alone.
Tween Scale(Moved object, Vec3 to, float seconds);
Tween Scale(Moved object, Vec2 to, float seconds);
Tween Scale(Moved object, float to, float seconds);
Tween ScaleX(Moved object, float to, float seconds);
Tween ScaleY(Moved object, float to, float seconds);
