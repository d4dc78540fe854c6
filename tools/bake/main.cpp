/*
 * Collects the jobs for fonts, sheets and sounds, runs them through the oven and prints the faults
 * of planning and baking together. A planning fault does not stop the other jobs from being baked.
 * The exit code is 0 without faults, 1 with some and 2 for a wrong call.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <thread>

#include "fonts.h"
#include "oven.h"
#include "sheets.h"
#include "sounds.h"

namespace {

constexpr const char* kUsage =
    "usage: bake CONTENT BAKED CACHE\n"
    "Bakes the sources in the folder CONTENT into the folder BAKED, which it empties of all else.\n"
    "Results are kept in the folder CACHE, or in $MARIGOLD_BAKE_CACHE when that is set.\n";

bake::Plan PlanEverything(const bake::fs::path& content) {
    bake::Plan plan;
    bake::PlanFonts(plan);
    bake::PlanSheets(content, plan);
    bake::PlanSounds(content, plan);
    return plan;
}

}  // namespace

int main(int count, char** arguments) try {
    // The program's name counts too, so 4 means three folders.
    if (count != 4) {
        fmt::print(stderr, kUsage);
        return 2;
    }
    const char* sharedCache = std::getenv("MARIGOLD_BAKE_CACHE");
    const bake::Oven oven(arguments[2], sharedCache ? sharedCache : arguments[3]);

    auto [jobs, errors] = PlanEverything(arguments[1]);
    // hardware_concurrency may return 0, which would leave the oven without a worker.
    for (std::string& fault : oven.Bake(jobs, std::max(1u, std::thread::hardware_concurrency()))) {
        errors.push_back(std::move(fault));
    }
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
}
