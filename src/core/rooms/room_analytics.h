#pragma once

#include "core/enums.h"

/// Logs that a room was entered and starts timing the stay. In the building, the floor counts as the room.
void RecordEnterRoom(SceneNameType room);
/// Logs that a room was left, and how long the stay was.
void RecordExitRoom(SceneNameType room);
void RecordRoom(SceneNameType last, SceneNameType now);
