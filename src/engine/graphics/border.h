#pragma once

#include "engine/content/field_codecs.h"

/// The parts of a picture that keep their size when it is stretched, in units.
/// In a template: one number for all four, or [left, bottom, right, top].
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const Border&) const = default;
};

DECLARE_FIELD_CODEC(Border);
