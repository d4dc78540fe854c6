#pragma once

#include "engine/math/color.h"

/// Anything with a colour that can be tinted and faded: sprites, rigs, texts, images.
class Tintable {
public:
    virtual ~Tintable() = default;

    Color color;
};
