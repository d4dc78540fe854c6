/*
 * Keeps a component's state in step with its own flag and its object's visibility, and ties
 * routines to its life. `Sync` is where waking, enabling and disabling happen, and it does nothing
 * when the state already fits.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Sync();
}

void Component::Sync() {
    if (!awoken_ && !destroyed_ && node_->IsShown()) {
        awoken_ = true;
        Guarded(this, [this] { Awake(); });
    }
    // Worked out after `Awake`, which may itself have disabled the component or hidden the object.
    const bool shouldRun = enabled_ && !destroyed_ && node_->IsShown();
    if (shouldRun == running_) return;
    // Set before the handlers run, so that a `Sync` from inside one sees the new state and does
    // not repeat the step.
    running_ = shouldRun;
    if (running_) {
        ++timesEnabled_;
        Scene::Current().Enlist(*this);
    }
    Guarded(this, [this] { running_ ? OnEnable() : OnDisable(); });
}

// Only puts the component on the scene's list, so it is still there when this returns.
void Component::DestroyComponent() {
    Scene::Current().doomedComponents_.push_back(this);
}

RoutineHandle Component::Run(Routine routine, std::string_view name) {
    return PerRun<Scheduler>().Start(std::move(routine), this, object, name);
}

void Component::StopRoutine(std::string_view name) {
    PerRun<Scheduler>().StopHosted(this, name);
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return After(Seconds(seconds), std::move(action));
}

RoutineHandle Component::After(Wait wait, std::function<void()> action) {
    return RunEvenHidden(Delay(std::move(wait), {this, std::move(action)}));
}

RoutineHandle Component::AfterWhileShown(float seconds, std::function<void()> action) {
    return AfterWhileShown(Seconds(seconds), std::move(action));
}

RoutineHandle Component::AfterWhileShown(Wait wait, std::function<void()> action) {
    return Run(Delay(std::move(wait), {this, std::move(action)}));
}

std::string Component::Label() const {
    return Path() + " (" + TypeName(typeid(*this)) + ")";
}
