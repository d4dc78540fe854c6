#pragma once

#include "core/mono_singleton.h"

/// The host of routines that must outlive whoever started them. Work that only has to go on while its object is
/// hidden needs no more than `After` or `RunEvenHidden`.
class CoroutineHelper : public PersistentSingleton<CoroutineHelper> {
public:
    static RoutineHandle StartCoroutineStatic(Routine routine) { return Instance()->Run(std::move(routine)); }
    static void StopCoroutineStatic(RoutineHandle handle) { handle.Stop(); }
};

namespace CoroutineUtils {
inline constexpr auto& StartCoroutine_z = CoroutineHelper::StartCoroutineStatic;
inline constexpr auto& StopCorounine_z = CoroutineHelper::StopCoroutineStatic;
}  // namespace CoroutineUtils

/// Routines, not yet started, that wait and then call an action once.
namespace DelayToInvoke {
inline Routine DelayToInvokeDo(CallBack<> action, float delaySeconds) {
    return Delay(Seconds(delaySeconds), std::move(action));
}
inline Routine DelayToInvokeDoEndFrame(CallBack<> action) {
    return Delay(EndOfFrame(), std::move(action));
}
inline Routine DelayToInvokeFrame(CallBack<> action, int frameCount) {
    return Delay(Frames(frameCount), std::move(action));
}
inline Routine DelayToInvokeUntil(CallBack<> action, std::function<bool()> predicate) {
    return Delay(Until(std::move(predicate)), std::move(action));
}
inline Routine DelayToInvokeWhile(CallBack<> action, std::function<bool()> predicate) {
    return Delay(Until(std::not_fn(std::move(predicate))), std::move(action));
}
}  // namespace DelayToInvoke
