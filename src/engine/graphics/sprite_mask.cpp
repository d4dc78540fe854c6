/*
 * Hands the mask to the sorter when it is presented; its `Draw` then stretches the sprite over
 * `size` by the object's matrix, with no mirroring.
 */
#include "engine/graphics/sprite_mask.h"

#include "engine/content/field_codecs.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sorter.h"
#include "engine/scene/object.h"

REGISTER(SpriteMask);
REGISTER_SHORTHAND("mask", "SpriteMask", "sprite");

void SpriteMask::Describe(Fields& fields) {
    FIELDS(sprite, size);
}

void SpriteMask::Draw(DrawList& list) const {
    list.AddStretched(sprite, sprite.BoundsAtSize(size), object->WorldMatrix());
}

void SpriteMask::Present(Sorter& sorter) {
    sorter.Add(*this);
}
