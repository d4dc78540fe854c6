#include "engine/graphics/sprite_renderer.h"

#include "engine/content/fields.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/object.h"

REGISTER(SpriteRenderer);
REGISTER_SHORTHAND("sprite", "SpriteRenderer", "sprite");
REGISTER_SHORTHAND("flip", "SpriteRenderer", "flip");
REGISTER_SHORTHAND("size", "SpriteRenderer", "size");
REGISTER_SHORTHAND("tiled", "SpriteRenderer", "tiled");
REGISTER_SHORTHAND("border", "SpriteRenderer", "border");

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(sprite, flip, size, tiled, border);
}

Rect SpriteRenderer::Area() const {
    return sprite.BoundsAtSize(size);
}

Affine SpriteRenderer::Mirror() const {
    return {.a = flip == Flip::x || flip == Flip::xy ? -1.f : 1.f,
            .d = flip == Flip::y || flip == Flip::xy ? -1.f : 1.f};
}

Rect SpriteRenderer::LocalBounds() const {
    return flip == Flip::none ? Area() : Mirror().Apply(Area());
}

void SpriteRenderer::Draw(DrawList& list) {
    const Affine toWorld = object->WorldMatrix() * Mirror();
    if (size == Vec2()) {
        list.Add(sprite, toWorld);
    } else if (tiled) {
        list.AddTiled(sprite, Area(), toWorld);
    } else {
        list.AddStretched(sprite, Area(), toWorld, border);
    }
}
