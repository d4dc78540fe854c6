#pragma once

#include "core/sound/sound_group.h"

/// Sounds of the building itself: doors, lifts, the title screen, the gardens growing, and the pet area's pets and
/// props.
// clang-format off
#define AREAS_SOUNDS(X) \
    X(openDoor, 9) X(SelectRoom_Bg, 70) X(diantiOpen, 86) X(diantiClose, 87) X(diantiOpenRight, 88) \
    X(diantiCloseRight, 89) X(openWeiXiuDoor, 104) X(openYaKeDoor, 136) X(seeding, 57) X(grow, 58) \
    X(flower, 64) X(PetArea_1, 265) X(PetArea_2, 266) X(PetArea_3, 267) X(PetArea_4, 268) X(PetArea_5, 269) \
    X(PetArea_6, 270) X(PetArea_9, 273) X(PetArea_10, 274) X(PetArea_11, 275)
// clang-format on
SOUND_GROUP(AREAS_SOUNDS);
