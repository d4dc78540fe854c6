#pragma once

#include "engine/engine.h"
#include "engine/input/pointer_handler.h"

/// The base of every prop that answers a tap. `TouchFrame` presses and releases it; it decides what is a click.
class MyCollButton : public Component {
public:
    bool canClick = true;
    bool ignoreUI = false;
    bool clickPlaySound = true;
    /// A finger that travels this far in the world, or a hundred times as many pixels, does not click.
    float canClickDis = 0.3f;
    Event<> OnMouseDown_, OnMouseUp_, OnMouseClick;

    /// The finger that presses it; -1 for none.
    int FingerID = -1;
    /// Where the last click was, with z 0.
    Vec3 clickPos_W;
    Vec2 mouseDownPos_W, mouseUpPos_W;
    /// The same in screen pixels.
    Vec2 mouseDownPos, mouseUpPos;

    void Describe(Fields& fields) override;
    /// A subclass that does not call this hears presses and releases, but no clicks.
    void Start() override;

    virtual void MouseDown() {}
    virtual void MouseUp() { DecMouseClick(); }
    virtual void DecMouseClick();
    virtual bool CanClick() { return canClick; }
    /// Whether it takes a finger that comes down at `world`; a prop with holes in it turns one away over a hole.
    virtual bool CanClickAt(Vec2 world) {
        (void)world;
        return CanClick();
    }
    /// Whether a finger at this pixel is on the interface in front of it, and so not on it.
    virtual bool IsHitUI(Vec2 pixel);

    /// Takes a finger that came down at `pixel` on the screen and at `world` in the room; false over the interface.
    bool Press(int fingerID, Vec2 pixel, Vec2 world);
    /// Its finger has lifted at `pixel` and `world`.
    void Lift(Vec2 pixel, Vec2 world);
    /// Gives its finger back and says so; a cancelled release, or one of a hidden target, does not click.
    void Release(bool cancelled);
    /// Gives its finger back without a word.
    void Forget() { FingerID = -1; }

private:
    bool cancelled_ = false;
};

/// A tap target on the pointer's own path: only the front-most collider under the first finger is pressed.
class MyCollButton2 : public Component, public PointerHandler {
public:
    bool canClick = true;
    bool ignoreUI = false;
    /// Whether a press clicks aloud.
    bool clickPlaySound = false;
    /// A tap travels less than this, in world units.
    float canClickDis = 0.5f;
    Event<> OnMouseDown_, OnMouseUp_, OnMouseClick;

    /// Where the last click was, at the object's own depth.
    Vec3 touchPos;

    void Describe(Fields& fields) override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseCancel() override { OnMouseUp_(); }

private:
    bool IsOverInterface() const;

    Vec2 mousePos;
};
