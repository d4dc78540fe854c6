#pragma once

#include "engine/scene/component_type.h"
#include "engine/scene/routine.h"

class Fields;
class Problems;
class Sorter;

/// One job that an object does. Subclasses override the steps they need; a fault in a step is logged and skipped.
class Component : public SceneEntity {
public:
    /// The object that this component sits on.
    Ref<Object> object;

    /// Lists what a template can set. The one list serves loading, copying, checking and inspection.
    virtual void Describe(Fields&) {}
    /// Authoring defaults, applied before the template's own values.
    virtual void Reset() {}
    /// Every field of the template has been read. Runs even on a hidden object, before anything wakes.
    virtual void Loaded() {}
    /// This class's own rules for the content check. Runs on a template that has not woken.
    virtual void Check(Problems&) const {}

    /// Once, the moment the object is first shown.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, after the creator has had its say and before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only on a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is shown.
    bool IsRunning() const { return running_; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Starts a routine that stops for good when the object is hidden. On a hidden object it does not start.
    RoutineHandle Run(Routine routine, std::string_view name = {});
    /// Stops what `Run` started under this name.
    void StopRoutine(std::string_view name);
    /// Stops everything that `Run` and `AfterWhileShown` started.
    void StopAllRoutines() { StopRoutine({}); }
    /// Starts a routine that goes on while the object is hidden.
    RoutineHandle RunEvenHidden(Routine routine) { return RunFor(this, std::move(routine)); }

    /// Calls `action` later, even if the object is hidden by then, but not if this component is destroyed.
    RoutineHandle After(float seconds, std::function<void()> action);
    /// The same for any wait: `After(Frames(2), ...)`, `After(EndOfFrame(), ...)`, `After(Until(...), ...)`.
    RoutineHandle After(Wait wait, std::function<void()> action);
    /// Like `After`, but hiding the object cancels it.
    RoutineHandle AfterWhileShown(float seconds, std::function<void()> action);
    RoutineHandle AfterWhileShown(Wait wait, std::function<void()> action);

    const ComponentType& Type() const { return *type_; }
    std::string Label() const override;

private:
    friend class Object;
    friend class Scene;
    friend class Sorter;

    /// What takes part in drawing tells the sorter so.
    virtual void Present(Sorter&) {}

    /// Wakes, enables or disables the component to match its flag and its object.
    void Sync();

    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false, running_ = false, started_ = false, destroyed_ = false;
    /// Counts enablings, so that the scene can tell an entry of its lists that is out of date.
    int timesEnabled_ = 0;
};
