#pragma once

#include "engine/engine.h"
#include "engine/input/pointer_handler.h"

/// Turns round its own origin as the pointer circles it, like a wheel or the hand of a clock.
class DragRotate : public Component, public PointerHandler {
public:
    bool reverse = false;
    /// The limits of its angle, from -180 to 180; none when they are equal.
    float leftRotate = 0, rightRotate = 0;
    /// After every step of a drag.
    Event<> OnDragRotate;

    static float ClampAngle(float angle, float min, float max) { return Clamp(DeltaAngle(0, angle), min, max); }

    void Describe(Fields& fields) override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    virtual Ref<Object> Turned() const { return object; }

    /// The pointer in the world at the last step.
    Vec2 lastPos;
};

/// The arm of a balance: the pointer turns it, and what hangs from it stays level.
class DragRotate_Balance : public DragRotate {
public:
    Ref<Object> rotateTf, reverseTf;

    void Describe(Fields& fields) override;
    void OnMouseDrag() override;

private:
    Ref<Object> Turned() const override { return rotateTf; }
};
