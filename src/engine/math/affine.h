#pragma once

#include "engine/math/rect.h"

/// A map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns anticlockwise, then moves.
    static Affine Pose(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Vec2(1, 0).Rotated(degrees);
        return {axis.x * scale.x, axis.y * scale.x, -axis.y * scale.y, axis.x * scale.y, position.x, position.y};
    }

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyToDirection(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    /// The upright box around the image of `box`.
    Rect Apply(const Rect& box) const {
        const Vec2 size = box.Size();
        return Rect::Around(Apply(box.Center()),
                            {std::abs(a * size.x) + std::abs(c * size.y), std::abs(b * size.x) + std::abs(d * size.y)});
    }

    /// First `m`, then this.
    constexpr Affine operator*(const Affine& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    constexpr float Determinant() const { return a * d - b * c; }
    /// False when a zero scale has flattened the plane.
    bool Invertible() const { return std::abs(Determinant()) > 1e-20f; }

    /// A flattened map has no inverse; it gives one that sends everything to the origin.
    Affine Inverse() const {
        if (!Invertible()) return {0, 0, 0, 0, 0, 0};
        const float k = 1 / Determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
};
