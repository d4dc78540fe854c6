#pragma once

#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

/// Scales evenly to a size in its parent. To a shape, or along one axis: shaped_scales.h.
Tween Scale(Moved object, float to, float seconds);
