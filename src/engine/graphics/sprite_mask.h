#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

class DrawList;

/// An unseen shape that renderers can be drawn inside or outside of. A renderer heeds only its nearest masks: those
/// under the closest object above it that has any.
class SpriteMask : public Component {
public:
    /// The shape is where this is at least half opaque. "white" with a size is a rectangle.
    Sprite sprite;
    /// As a sprite renderer's.
    Vec2 size;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const;

private:
    void Present(Sorter& sorter) final;
};
