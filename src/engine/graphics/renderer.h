#pragma once

#include "engine/graphics/look.h"
#include "engine/scene/component.h"
#include "engine/scene/tintable.h"

class DrawList;

/// Base of everything that is seen. Renderers are drawn by `order`, then from high z to low, then in hierarchy order.
class Renderer : public Component, public Tintable {
public:
    int order = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    Look look;

    void Describe(Fields& fields) override;

    /// What it covers, in its object's own units.
    virtual Rect LocalBounds() const = 0;
    /// The upright box around it in the world.
    Rect Bounds() const;
    /// Whether `Draw` is worth calling for a view. Override it when drawing can stray out of the bounds.
    virtual bool MayShowIn(const Rect& view) const { return Bounds().Overlaps(view); }
    /// Adds its pictures, back to front; the list applies `color` and `look`. A run without a window never draws, so
    /// nothing that the game can notice may happen here.
    virtual void Draw(DrawList& list) = 0;

private:
    void Present(Sorter& sorter) final;
};
