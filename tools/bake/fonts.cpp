/*
 * Plans a copy job for each font, with the font's bytes as recipe, so a changed font gets a new
 * cache entry. A missing font becomes an error, and the rest are still planned.
 */
#include "fonts.h"

#include <fmt/format.h>

namespace bake {
namespace {

struct Font {
    const char* output;
    const char* source;
    const char* package;
};

constexpr Font kFonts[] = {
    {"fonts/latin.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"fonts/chinese.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"},
};

}  // namespace

void PlanFonts(Plan& plan) {
    for (const Font& font : kFonts) {
        if (!fs::exists(font.source)) {
            plan.errors.push_back(fmt::format("{} is missing: install {}", font.source, font.package));
            continue;
        }
        // `kFonts` has static storage, so the captured reference outlives this loop.
        plan.jobs.push_back(
            {font.output, ReadFile(font.source), [&font](const fs::path& file) { fs::copy_file(font.source, file); }});
    }
}

}  // namespace bake
