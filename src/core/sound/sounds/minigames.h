#pragma once

#include "core/sound/sound_group.h"

/// Sounds of the treatment games.
// clang-format off
#define MINIGAMES_SOUNDS(X) \
    X(bingDaiFu, 131) X(penYao, 132) X(diYe, 133) X(bengDai, 134) X(guzhang, 135) X(clearWuZi, 147) X(moYa, 148) \
    X(setpEffectSound, 149) X(penQingXinJi, 150) X(baCi, 180) X(jiaZouLeaf, 181) X(mianBangTu, 182) X(dianLiao, 183) \
    X(ErGame_1, 237) X(ErGame_2, 238) X(GzGame_1, 239) X(GzGame_2, 240) X(GzGame_3, 241) X(ZgGame_1, 242) \
    X(ZgGame_2, 243) X(ZgGame_3, 244) X(ZgGame_4, 245) X(ZgGame_5, 246) X(ZgGame_6, 247) X(ErGame_3, 258)
// clang-format on
SOUND_GROUP(MINIGAMES_SOUNDS);
