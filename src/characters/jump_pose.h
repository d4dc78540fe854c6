#pragma once

#include "engine/base/ref.h"
#include "engine/tween/easing.h"

class Character;

/// Throws a character's arms (and, out of a dress, its legs) out for a jump, or brings them back to rest, each limb in
/// its own tween. Each jump draws its own angles.
void ArmLegRotate(Ref<Character> character, bool jumping, float seconds, float delay, Easing ease);
