#pragma once

#include "core/sound/sound_group.h"

/// Sounds of the buttons and panels that every room shares: the clicks, signing in, a page sliding in.
// clang-format off
#define INTERFACE_SOUNDS(X) \
    X(click1, 0) X(click2, 1) X(click3, 2) X(click4, 3) X(qiandao, 223) X(openConfirm, 48)
// clang-format on
SOUND_GROUP(INTERFACE_SOUNDS);
