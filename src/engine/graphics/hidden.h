#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "engine/graphics/quad.h"

/// The part of a quad where every pixel it draws is wholly opaque, so that whatever was drawn there before it need not
/// be drawn at all. None when the quad may let anything through there: a look that blurs or a mask, a colour that is
/// not opaque, a picture with no opaque box known, or a quad cut to a shape other than the picture's own.
std::optional<std::array<Vec2, 4>> OpaqueInterior(const Quad& quad, const DrawState& state);

/// A box of whole pixels, from `min` up to but not including `max`.
struct PixelBox {
    int minX = 0, minY = 0, maxX = 0, maxY = 0;

    int Area() const { return std::max(maxX - minX, 0) * std::max(maxY - minY, 0); }
    bool operator==(const PixelBox&) const = default;
};

/// Boxes that do not overlap, at most as many as `parts` holds, that between them hold every pixel of `box` that none
/// of `covers` holds: just those pixels where there is room for that, else columns side by side that hold some hidden
/// ones too. Returns how many it found: none when the covers hide all of the box.
int ShownParts(const PixelBox& box, std::span<const PixelBox> covers, std::span<PixelBox> parts);
