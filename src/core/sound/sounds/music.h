#pragma once

#include "core/sound/sound_group.h"

/// The music of the rooms.
// clang-format off
#define MUSIC_SOUNDS(X) \
    X(School_Bg, 71) X(WonderRoom_Bg, 72) X(HugeWorld_Bg, 73) X(MagicStation_Bg, 74) X(MiniWorld_Bg, 75) \
    X(MagicShop_Bg, 76) X(DarkMagic_Bg, 77) X(Home_Bg, 78) X(WuGuan_Bg, 257) X(GengYiShi_Bg, 264)
// clang-format on
SOUND_GROUP(MUSIC_SOUNDS);
