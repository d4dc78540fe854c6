#pragma once

#include <utility>

/// Has `cleanUp` called when the running engine shuts down; the last one given goes first.
void AtRunEnd(void (*cleanUp)());

/// Drops everything that `PerRun` made. Only the engine calls this.
void EndRun();

/// The one T of this run of the game, made on first use. It stands in for a static variable, so that a test can
/// quit and launch again inside one process.
template <class T>
T& PerRun() {
    static constinit T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtRunEnd([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}
