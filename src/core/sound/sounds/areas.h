#pragma once

#include "core/sound/sound_group.h"

/// Sounds of the building itself: doors, lifts, the title screen, and the gardens growing.
// clang-format off
#define AREAS_SOUNDS(X) \
    X(openDoor, 9) X(SelectRoom_Bg, 70) X(diantiOpen, 86) X(diantiClose, 87) X(diantiOpenRight, 88) \
    X(diantiCloseRight, 89) X(openWeiXiuDoor, 104) X(openYaKeDoor, 136) X(seeding, 57) X(grow, 58) \
    X(flower, 64)
// clang-format on
SOUND_GROUP(AREAS_SOUNDS);
