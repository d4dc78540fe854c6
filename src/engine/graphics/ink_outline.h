#pragma once

#include <array>

#include "engine/graphics/image.h"
#include "engine/math/rect.h"

/// A picture's box with its empty corners cut off along straight lines: drawn as this shape in place of the box, a
/// round or ragged picture fills fewer pixels, and not one of them changes.
struct InkOutline {
    static constexpr int kCorners = 4;
    static constexpr int kMostCorners = 2 * kCorners;
    /// Corners of a shape, anticlockwise.
    struct Shape {
        std::array<Vec2, kMostCorners> corners;
        int count = 0;
    };

    /// How far each corner's cut reaches from it along the bottom or top edge (x) and up or down the side (y), in
    /// pixels: bottom left, bottom right, top right, top left. A corner with ink in it is not cut, {0, 0}.
    std::array<Vec2, kCorners> cuts{};

    /// The largest cut off each corner of the image that leaves every pixel that is not wholly clear whole.
    static InkOutline Of(const Image& image);

    /// Whether it cuts anything at all.
    bool Cuts() const;
    /// The share of a picture `size` pixels large that the cuts take off, near enough: the cuts are taken to miss
    /// each other.
    float Saving(Vec2 size) const;
    /// The part of `uv` (in shares of a picture `size` pixels large) that the picture, drawn from its copy at `level`,
    /// can show anything in: smoothing reaches past the ink, and a halved copy's pixel past the pixels it is made of.
    Shape Within(const Rect& uv, Vec2 size, int level) const { return Part(uv, size, level, kCorners); }
    /// What the cut at a corner takes off the part of `uv` that the cuts before it leave, where the picture shows
    /// nothing: these and `Within` make up `uv`, and meet along the same lines.
    Shape CutOff(int corner, const Rect& uv, Vec2 size, int level) const { return Part(uv, size, level, corner); }

private:
    /// What the cuts before `last` leave of `uv`, and of that what the cut at `last` takes off.
    Shape Part(const Rect& uv, Vec2 size, int level, int last) const;
};
