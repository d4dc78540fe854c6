#pragma once

#include <array>

#include "engine/graphics/image.h"
#include "engine/graphics/ink_outline.h"
#include "engine/graphics/look.h"

class Texture;

struct Vertex {
    Vec2 position;
    Vec2 uv;      ///< In shares of the quad's own texture.
    Pixel color;  ///< Premultiplied.
};

/// The one primitive. A triangle repeats its last corner.
struct Quad {
    std::array<Vertex, 4> corners;
    const Texture* texture = nullptr;
    int level = 0;
    /// Shows the whole of a picture that has an outline, from its first corner to its third, and may be drawn as the
    /// outline's shape.
    bool outlined = false;
};

/// A part of a quad, anticlockwise from its first corner.
struct QuadShape {
    std::array<Vertex, InkOutline::kMostCorners> corners;
    int count = 0;
};
/// What a quad is drawn as: its own four corners, or for an outlined one the outline of its picture as drawn from the
/// copy at `level`.
QuadShape ShapeOf(const Quad& quad, int level);
/// What the outline of an outlined quad leaves out at one of its picture's corners (see `InkOutline::CutOff`); none
/// for another quad.
QuadShape CutOffCorner(const Quad& quad, int level, int corner);
/// Calls `use` with what the quad is drawn as, and unless they are left out with the corners that its outline cuts off.
template <class Use>
void ForEachShape(const Quad& quad, int level, bool leaveOutCutCorners, Use use) {
    use(ShapeOf(quad, level));
    if (leaveOutCutCorners || !quad.outlined) return;
    for (int corner = 0; corner < InkOutline::kCorners; ++corner) use(CutOffCorner(quad, level, corner));
}

/// Whether the quad is drawn as its own four corners, an upright box that shows an upright part of its picture
/// in one colour, so that any box within it can be drawn alone (see `PartOf`).
bool IsUpright(const Quad& quad);
/// What an upright quad shows within `area`: its corners inside it, the picture's place along each side shared out
/// as the position is, and exactly its own where a side is the quad's own. Empty where they do not meet.
QuadShape PartOf(const Quad& quad, const Rect& area);

/// What the graphics card is set to for a run of quads: each change costs a draw call.
struct DrawState {
    enum class Stencil { Ignore, Write, Inside, Outside };

    Shade shade = Shade::Plain;
    float blur = 0;
    std::optional<WaterLine> water;
    Stencil stencil = Stencil::Ignore;
    int stencilMark = 0;

    bool operator==(const DrawState&) const = default;
};

/// Neighbouring quads that share a state.
struct Batch {
    DrawState state;
    size_t first = 0, count = 0;
};
