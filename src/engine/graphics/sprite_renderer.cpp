/*
 * Draws one sprite plain, tiled or stretched, depending on `size` and `tiled`, with bounds and
 * picture put through the same mirror.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/content/field_codecs.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/object.h"

REGISTER(SpriteRenderer);
REGISTER_SHORTHAND("sprite", "SpriteRenderer", "sprite");
REGISTER_SHORTHAND("flip", "SpriteRenderer", "flipX");
REGISTER_SHORTHAND("size", "SpriteRenderer", "size");
REGISTER_SHORTHAND("tiled", "SpriteRenderer", "tiled");
REGISTER_SHORTHAND("border", "SpriteRenderer", "border");

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(sprite, flipX, flipY, size, tiled, border);
}

Rect SpriteRenderer::LocalBounds() const {
    // With a pivot off the middle a flip moves the bounds: x from 0 to 2 becomes -2 to 0.
    return Mirror().Apply(sprite.BoundsAtSize(size));
}

void SpriteRenderer::Draw(DrawList& list) {
    // The mirror stands on the right, so it acts first, about the pivot, before the object's
    // matrix.
    const Affine toWorld = object->WorldMatrix() * Mirror();
    if (size == Vec2()) {
        list.Add(sprite, toWorld);
    } else if (tiled) {
        list.AddTiled(sprite, sprite.BoundsAtSize(size), toWorld);
    } else {
        list.AddStretched(sprite, sprite.BoundsAtSize(size), toWorld, border);
    }
}
