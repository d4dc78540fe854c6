#pragma once

#include "engine/math/rect.h"

/// Whether a button of the interface lies over any part of this rectangle of the room, as the view stands now.
bool UnderInterfaceButton(const Rect& world);
