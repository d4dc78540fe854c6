/*
 * Keeps a stack of clean-up functions and runs it newest first.
 */
#include "engine/base/per_run.h"

#include <vector>

namespace {

std::vector<void (*)()>& CleanUps() {
    static std::vector<void (*)()> cleanUps;
    return cleanUps;
}

}  // namespace

void AtRunEnd(void (*cleanUp)()) {
    CleanUps().push_back(cleanUp);
}

void EndRun() {
    while (!CleanUps().empty()) {
        const auto cleanUp = CleanUps().back();
        // Removed before the call, because a clean-up may register another, which this loop then
        // runs too.
        CleanUps().pop_back();
        cleanUp();
    }
}
