#pragma once

#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

/// Fades to an alpha, or tints to a colour.
Tween Fade(Tinted target, float alpha, float seconds);
Tween Tint(Tinted target, Color to, float seconds);
