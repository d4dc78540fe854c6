#pragma once

#include "core/enums.h"

/// The ward's decoration swatches.
NAMED_ENUM_LIST(BfColorEnum, none, BedRed_1, BedRed_2, BedRed_3, BedRed_4, BedRed_5, FloorYellow_1, FloorYellow_2,
                FloorYellow_3, FloorYellow_4, FloorYellow_5, WallBrown_1, WallBrown_2, WallBrown_3, WallBrown_4,
                WallBrown_5);
