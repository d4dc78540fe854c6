#include "core/sound/sound_list.h"

NAMED_ENUM_NAMES(SoundType);
