#pragma once

#include "core/sound/sound_group.h"

/// Sounds of the cast: dressing, eating, laughing, being sick, haunting.
// clang-format off
#define CHARACTERS_SOUNDS(X) \
    X(ChangeClothes, 7) X(huazhuangpin, 69) \
    X(boyLaugh1, 211) X(boyLaugh2, 212) X(girlLaugh1, 213) X(girlLaugh2, 214) X(girlLaugh3, 215) X(boyYue, 216) \
    X(randomYue, 217) X(charaYue, 218) X(girlYue, 219) X(fuhuo, 224) X(changeYouling, 227)
// clang-format on
SOUND_GROUP(CHARACTERS_SOUNDS);
