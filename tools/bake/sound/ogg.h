#pragma once

#include <string>

#include "dsp.h"

namespace bake::sound {

/// The bytes of an Ogg Vorbis file that holds the channels.
std::string EncodeOgg(const std::vector<Signal>& channels);

}  // namespace bake::sound
