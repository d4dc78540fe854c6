#pragma once

#include "engine/engine.h"

/// Ends its object, usually a burst of particles, a while after it appears.
class Effect : public Component {
public:
    NESTED_ENUM(DestroyType, gameobjectPoolCollect, destroy, justHide);

    DestroyType destroyType = DestroyType::gameobjectPoolCollect;
    float delayTime = 1;
    /// The time is up. Listeners are forgotten when the object is switched off.
    Event<> onCollect;

    void Describe(Fields& fields) override { FIELDS(destroyType, delayTime, onCollect); }
    void OnEnable() override { DelayDestroy(destroyType, delayTime); }
    void OnDisable() override;

    /// Starts the timer afresh.
    void DelayDestroy(DestroyType type, float delay);

private:
    void End();

    RoutineHandle hide_Coro;
};
