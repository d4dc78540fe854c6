#pragma once

#include <array>
#include <optional>

#include "engine/graphics/quad.h"

/// The part of a quad where every pixel it draws is wholly opaque, so that whatever was drawn there before it need not
/// be drawn at all. None when the quad may let anything through there: a look that blurs or a mask, a colour that is
/// not opaque, a picture with no opaque box known, or a quad cut to a shape other than the picture's own.
std::optional<std::array<Vec2, 4>> OpaqueInterior(const Quad& quad, const DrawState& state);
