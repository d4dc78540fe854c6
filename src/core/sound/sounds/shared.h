#pragma once

#include "core/sound/sound_group.h"

/// Sounds that more than one part of the game names: silence, eating and drinking, pouring, brushing, stepping back,
/// a find, and a drawer of the interface sliding out and in.
// clang-format off
#define SHARED_SOUNDS(X) \
    X(eatFood1, 4) X(eatFood2, 5) X(none, 34) X(addCoffee, 37) X(drink, 63) X(returnLastStep, 67) X(shuaYa, 146) \
    X(huanKouZhao, 114) X(collectLtool, 62) X(openBanshi, 10) X(closeBanshi, 11)
// clang-format on
SOUND_GROUP(SHARED_SOUNDS);
