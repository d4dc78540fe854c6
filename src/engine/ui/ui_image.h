#pragma once

#include "engine/graphics/border.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

/// A picture of the interface, one unit to each of its pixels. It fills its object's rectangle, or without one stands
/// on its own pivot. With no sprite it is invisible but still takes touches.
class UiImage : public Renderer {
public:
    Sprite sprite;
    /// In the sprite's units, as for a SpriteRenderer.
    Border border;
    bool tiled = false;
    /// Shrinks the picture inside the rectangle instead of distorting it.
    bool keepAspect = false;
    /// Whether it is hit by touches, and so hides what lies behind it from them.
    bool raycastTarget = true;

    void Describe(Fields& fields) override;
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

    /// Gives the object's rectangle, if it has one, the size of the sprite.
    void SetNativeSize();
};
