#pragma once

#include <array>

#include "engine/graphics/image.h"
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
};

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
