#pragma once

#include "recipe.h"

namespace bake::sound {

/// The finished channels of a clip (two for music, else one): levelled, and either closed into a loop or faded out.
/// Throws when a layer makes no sound.
std::vector<Signal> MixDown(const Recipe& recipe);

}  // namespace bake::sound
