#pragma once

#include "core/enums.h"
#include "engine/engine.h"

/// Whether the shown room is `room` and `thing` is within `radius` of that room's descendant `landmark`.
bool IsNearLandmark(Ref<Object> thing, SceneNameType room, std::string_view landmark, float radius);
