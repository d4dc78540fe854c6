#pragma once

#include "engine/graphics/border.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

/// Shows one sprite, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    /// Mirror the picture about its pivot.
    bool flipX = false, flipY = false;
    /// The size that it is drawn at, growing away from the pivot. A side of 0 is the sprite's own.
    Vec2 size;
    /// Repeats the sprite to fill `size` in place of stretching it.
    bool tiled = false;
    Border border;

    void Describe(Fields& fields) override;
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    Affine Mirror() const { return {.a = flipX ? -1.f : 1.f, .d = flipY ? -1.f : 1.f}; }
};
