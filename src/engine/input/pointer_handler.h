#pragma once

/// Derive a component from this too, and it hears when the pointer presses its object's collider. Only the front-most
/// such object under the pointer is pressed, and none where the interface lies over it; it keeps the pointer until it
/// is lifted.
class PointerHandler {
public:
    virtual void OnMouseDown() {}
    /// In every later frame of the press, whether the pointer moved or not.
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    /// The pointer was taken away: a release that should not count as a click.
    virtual void OnMouseCancel() { OnMouseUp(); }

protected:
    ~PointerHandler() = default;
};
