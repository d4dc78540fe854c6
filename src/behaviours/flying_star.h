#pragma once

#include "engine/engine.h"

/// Flies its object after a target at a steady speed, and reports once that it has arrived.
class Move_Star : public Component {
public:
    /// Units a second.
    float speed = 20;
    Ref<Object> target_Tf;
    /// This near counts as there.
    float finishedDis = 0.1f;
    Event<> onMoveFinished;

    void Describe(Fields& fields) override { FIELDS(speed, target_Tf, finishedDis, onMoveFinished); }
    void Update() override;

private:
    bool canMove = true;
};

/// Shows off something just found, grown in a glory, then sends it as a star to `target`, where it goes out once
/// `arrived` has been called.
Routine ShowOffAndFly(Ref<Object> found, Ref<Object> target, std::function<void()> arrived = {});
