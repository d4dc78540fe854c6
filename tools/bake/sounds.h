#pragma once

#include "job.h"

namespace bake {

/// A job for each recipe in the content's ".sounds" files. The clip goes beside its file, as "<name>.ogg".
void PlanSounds(const fs::path& content, Plan& plan);

}  // namespace bake
