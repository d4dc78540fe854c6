#pragma once

#include "core/sound/sound_group.h"

/// Sounds that more than one part of the game names: silence, eating and drinking, pouring, brushing, a mask put on,
/// the weather turning, a shaker rustling and a page sliding out (the town's puzzle pieces swap with it too).
/// Stepping back and the tools' drawer have their own group (shared_tools.h).
// clang-format off
#define SHARED_SOUNDS(X) \
    X(eatFood1, 4) X(eatFood2, 5) X(none, 34) X(addCoffee, 37) X(drink, 63) X(shuaYa, 146) X(huanKouZhao, 114) \
    X(changeWeather, 8) X(saYuShi, 206) X(closeConfirm, 47)
// clang-format on
SOUND_GROUP(SHARED_SOUNDS);
