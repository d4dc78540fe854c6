#pragma once

#include "core/sound/sound_group.h"

/// Sounds that props' behaviours play: taps, switches, machines, paints, records.
// clang-format off
#define PROPS_SOUNDS(X) \
    X(clickLight, 13) X(eraser, 41) X(waterPool, 42) X(toiletPaper, 52) X(pressCam, 53) \
    X(coffeeMechine, 61) X(usbDrop, 94) X(chouMangHe, 101) X(charaOnHeYe, 117) X(tuiLaMenBtn, 129) \
    X(changPian1, 197) X(changPian2, 198) X(changPian3, 199) X(changPian4, 200) X(changPian5, 201) \
    X(changPian6, 202) X(quanJiShouTao, 207) X(autoDoor, 231) X(NewAdd_1, 259) X(NewAdd_2, 260)
// clang-format on
SOUND_GROUP(PROPS_SOUNDS);
