#pragma once

#include "core/sound/sound_group.h"

/// Sounds of handling things: food, bins, water, conveyors, seats.
// clang-format off
#define HANDLING_SOUNDS(X) \
    X(compoundFood, 12) X(dropWater, 39) X(PutInTrash, 44) X(inWater, 56) X(elementBallEnter, 103) X(huaTi, 158) \
    X(randomDaHuLu1, 185) X(randomDaHuLu2, 186)
// clang-format on
SOUND_GROUP(HANDLING_SOUNDS);
