#pragma once

#include "recipe.h"

namespace bake::sound {

/// One start of a synthesised layer, with every frequency multiplied by `transpose`.
Signal Synthesise(const Layer& layer, float transpose, Dice& dice);

}  // namespace bake::sound
