#pragma once

#include "core/sound/sound_group.h"

/// Sounds of the interface that more than one part of the game names: stepping back, a tool found, and the tools'
/// drawer sliding out and in.
// clang-format off
#define SHARED_TOOLS_SOUNDS(X) \
    X(returnLastStep, 67) X(collectLtool, 62) X(openBanshi, 10) X(closeBanshi, 11)
// clang-format on
SOUND_GROUP(SHARED_TOOLS_SOUNDS);
