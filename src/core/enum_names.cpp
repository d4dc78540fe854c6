/*
 * Expands the name macro once for each enum whose list has its own header.
 */
#include "core/cast_names.h"
#include "core/machine_names.h"
#include "core/room_slots.h"
#include "core/swatch_names.h"

NAMED_ENUM_NAMES(SceneNameType);
NAMED_ENUM_NAMES(CharaNameEnum);
NAMED_ENUM_NAMES(XLEnum);
NAMED_ENUM_NAMES(BfColorEnum);
