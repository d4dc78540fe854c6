#pragma once

#include "engine/base/event.h"
#include "engine/math/affine.h"
#include "engine/scene/component.h"

/// Clicks when a finger comes down on an image at or below it and is lifted there again.
class Button : public Component {
public:
    /// While false it ignores fingers, though its images still block them.
    bool interactable = true;
    /// Whether its own image turns grey while it is not interactable.
    bool greysOut = true;
    /// How far its images shrink under a finger; 1 for a backdrop that should keep still.
    float pressedScale = 0.9f;
    Event<> onClick;

    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;

    bool CanClick() const { return interactable && IsRunning(); }
    /// What its images are drawn through. The object's own scale stays free for the game to animate.
    Affine Squeeze() const;

private:
    friend class UiSystem;

    bool held_ = false, greyed_ = false;
    float pressed_ = 0;
};
