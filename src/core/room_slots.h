#pragma once

#include "core/enums.h"

/// The room slots. A slot's name is not what its room shows: see the glossary.
NAMED_ENUM_LIST(SceneNameType, None, Loading, SelectRoom, MagicShop, School, MagicStation, WonderRoom, MiniWorld,
                HugeWorld, DarkMagic, Home, School1, School2, School3, School11, School21, School31, School12, School22,
                School32, School41, School42, MagicShop1, MagicShop2, MagicStation1, MagicStation2, WonderRoom2,
                MiniWorld1, MiniWorld2, HugeWorld1, HugeWorld2, DarkMagic1, DarkMagic2, Home1, Home2, WuGuan, ZhengXing,
                GengYiShi, AnimalHospital);

static_assert(kNoRoom == SceneNameType::None);
