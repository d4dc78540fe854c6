#pragma once

#include "core/sound/sound.h"
#include "engine/engine.h"
#include "engine/input/pointer_handler.h"

/// A button that the pointer presses directly, for reactions that a template binds to its events.
class MyUIBtn : public Component, public PointerHandler {
public:
    bool canClick = true;
    bool ignoreUI = false;
    bool clickPlaySound = true;
    /// A tap travels less than this, in world units.
    float canClickDis = 0.3f;
    Event<> OnMouseDown_, OnMouseUp_, OnMouseClick;
    Vec3 clickPos_W;

    void Describe(Fields& fields) override;
    void Start() override { object->GetOrAdd<Collider>(); }
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseCancel() override { OnMouseUp_(); }

private:
    bool IsOverInterface() const;

    Vec2 mouseDownPos;
};
