#pragma once

#include "core/sound/sound_type.h"

/// The sounds are kept in small groups (core/sound/sounds/), one for each part of the game, so that adding a sound
/// rebuilds only the files that name a sound of its group. A group is a list of `X(name, number)`; `SOUND_GROUP`
/// declares each as `Sound::name`, and sound_list.cpp reads every group to know their names.
#define SOUND_GROUP(list) \
    namespace Sound {     \
    list(SOUND_CONSTANT)  \
    }                     \
    static_assert(true)
#define SOUND_CONSTANT(name, number) inline constexpr SoundType name{number};
