#pragma once

#include "engine/base/named_enum.h"

/// A sound of the game. This is all that a file needs to keep, compare or play one; a file that names one
/// (`Sound::getCoin`) includes the group that declares it, from core/sound/sounds/.
DECLARE_NAMED_ENUM(SoundType);

/// The two sounds that props' fields start from.
inline constexpr SoundType kNoSound = SoundType(34);
/// The first of the four clicks.
inline constexpr SoundType kClickSound = SoundType(0);
