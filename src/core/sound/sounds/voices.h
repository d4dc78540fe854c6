#pragma once

#include "core/sound/sound_group.h"

/// The voices of the animal cast, picked by number in the order of the cast, so they stay in a row.
// clang-format off
#define VOICES_SOUNDS(X) \
    X(mao, 14) X(lu, 15) X(shizi, 16) X(tuzi, 17) X(houzi, 18) X(niao, 19) X(hema, 20) X(gou, 21) X(zhu, 22) \
    X(yang, 23) X(baozi, 24) X(banma, 25) X(niu, 26) X(kaola, 27) X(xiongmao, 28) X(bianfu, 29) X(lang, 30) \
    X(songshu, 31) X(qie, 32) X(huli, 33)
// clang-format on
SOUND_GROUP(VOICES_SOUNDS);
