#pragma once

#include <optional>

#include "engine/base/named_enum.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

NAMED_ENUM(Shade, Plain, Grey, Inverted);
/// How a picture that is not whole fills up: clockwise from the top, from the left, or from the bottom.
NAMED_ENUM(FillMode, Radial, Horizontal, Vertical);
/// Where a renderer shows: anywhere, or only inside or outside sprite masks.
NAMED_ENUM(MaskInteraction, None, Inside, Outside);

/// The surface of water or sand: what lies below it takes on its colour.
struct WaterLine {
    float level = 0;  ///< World y.
    Color color;
    float clarity = 0.5f;  ///< How much of a picture's own colour shows through; 0 buries it.
    float waveHeight = 0;
    float waveRate = 0;  ///< Radians to a world unit.

    bool operator==(const WaterLine&) const = default;
};

/// A renderer's material values. `look = {}` is the plain look.
struct Look {
    Shade shade = Shade::Plain;
    float blur = 0;  ///< Radius, in the picture's pixels.
    float fillAmount = 1;
    FillMode fillMode = FillMode::Radial;
    std::optional<WaterLine> water;
    std::optional<Rect> clip;  ///< Shows only inside this rectangle of the world.
};
