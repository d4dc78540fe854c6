#pragma once

#include "engine/graphics/sprite.h"

struct Blueprint;

/// Makes the drawing the layout: puts an object at the marker that its `at` names, or, when it is given no place, where
/// its sprite lies in the sheet. Both are measured from `parentAnchor`, the sprite at the parent's origin.
/// Returns the anchor for the object's own children.
Sprite PlaceBySheet(Object& object, const Blueprint& blueprint, const Sprite& parentAnchor);
