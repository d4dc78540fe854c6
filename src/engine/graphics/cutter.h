#pragma once

#include <vector>

#include "engine/graphics/quad.h"
#include "engine/math/affine.h"

/// Cuts quads to a rectangle and to a part-filled shape. Done here, neither costs a draw call.
class Cutter {
public:
    /// Cuts nothing from now on.
    void Reset() { edges_ = {}, notch_ = {}; }
    bool CutsNothing() const { return edges_.count == 0 && !notch_; }
    void KeepInside(const Rect& world);
    /// Keeps the filled part of `area`.
    void KeepFilled(const Rect& area, const Affine& toWorld, FillMode mode, float amount);

    /// Appends what is left of the quad.
    void Cut(const Quad& quad, std::vector<Quad>& quads) const;

private:
    /// Keeps what lies to the left of the way from one point to the other.
    struct Edge {
        Vec2 from, to;
    };
    /// A wedge of less than half a turn to take out: what is left of it is not convex, so it is cut in two pieces.
    struct Notch {
        Edge first, second;
    };
    struct Edges {
        std::array<Edge, 6> all;
        int count = 0;
    };
    struct Polygon;

    void Keep(const Edge& edge) { edges_.all[edges_.count++] = edge; }

    Edges edges_{};
    std::optional<Notch> notch_;
};
