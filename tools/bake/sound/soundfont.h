#pragma once

#include "dsp.h"
#include "score.h"

namespace bake::sound {

/// Plays notes on one instrument of the soundfont, and lets the last of them ring out.
Signal PlayNotes(const std::vector<Note>& notes, int instrument, int transpose);

}  // namespace bake::sound
