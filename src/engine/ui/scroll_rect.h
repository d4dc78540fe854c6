#pragma once

#include "engine/base/event.h"
#include "engine/ui/rect_transform.h"

/// A window, its object's rectangle, onto a larger `content` that a finger slides along. The content glides on when
/// let go and springs back from beyond its ends. Switching the component off lets go of the finger.
class ScrollRect : public Component {
public:
    /// A child.
    Ref<RectTransform> content;
    bool horizontal = true, vertical = false;
    /// Whether the content is cut off at the window's edge.
    bool clips = true;
    /// Raised in a frame in which the content has moved, however it was moved.
    Event<> onValueChanged;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void LateUpdate() override;
    void OnDisable() override;

    bool IsMoving() const { return dragging_ || velocity_ != Vec2(); }

private:
    friend class UiSystem;

    /// `finger` is in the world of the canvas.
    void BeginDrag(Vec2 finger);
    void Drag(Vec2 finger);
    void EndDrag() { dragging_ = false; }

    Vec2 Axes() const { return {float(horizontal), float(vertical)}; }
    /// The nearest local position of the content that leaves no gap in the window.
    Vec2 Confined(Vec2 position) const;
    void Glide();

    bool dragging_ = false;
    /// The content's position less the finger's, both in the window's units.
    Vec2 grip_;
    Vec2 velocity_;
    /// Where the content stood when it was last looked at.
    Vec2 shown_;
};
