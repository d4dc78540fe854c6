#pragma once

#include <vector>

#include "engine/graphics/image.h"
#include "engine/math/vec.h"

/// Paints many overlapping discs of one colour. It joins their rows first, so that each pixel is written about once.
class DiscStroke {
public:
    DiscStroke(Image& image, Pixel color) : image_(image), color_(color), rows_(image.height) {}

    /// In pixels, from the middle of the image.
    void AddDisc(Vec2 centre, float radius);
    /// Writes what is still gathered.
    void Finish();

private:
    /// From `begin` up to, but without, `end`.
    struct Span {
        int begin = 0, end = 0;
    };

    void AddSpan(int row, Span span);
    void Write(int row);

    Image& image_;
    Pixel color_;
    std::vector<Span> rows_;
};
