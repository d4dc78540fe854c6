#pragma once

#include "job.h"

namespace bake {

/// Adds a job for each SVG below `content`: "ward/lamp.svg" becomes "sheets/ward/lamp.sheet".
void PlanSheets(const fs::path& content, Plan& plan);

}  // namespace bake
