#pragma once

#include "job.h"

namespace bake {

/// Adds the jobs that copy the game's two fonts from their packages to "fonts/".
void PlanFonts(Plan& plan);

}  // namespace bake
