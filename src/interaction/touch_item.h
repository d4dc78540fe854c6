#pragma once

#include "core/sound/sound_type.h"
#include "engine/engine.h"

class Collider;
class DragMoveCam;

/// Anything that a finger can touch or drag. `TouchFrame` hands it its finger.
class TouchItem : public Component {
public:
    /// The depth of whatever is being dragged.
    static constexpr float kDragZ = -6;

    bool canTouch = true;
    /// Follows its finger, and so keeps that finger from scrolling the room.
    bool canMove = false;
    bool ignoreUI = false;
    /// `click1` stands for any of the four clicks.
    SoundType touchDownSoundType = kClickSound;
    Event<> MyOnTouchDown, MyOnTouchClick, MyOnTouchUp;

    /// The finger that holds it; -1 for none.
    int FingerID = -1;
    /// True from `MyOnTouchDown` to `MyOnTouchUp`. Under a pressed button that starts only when the finger moves.
    bool touchOn = false;
    bool hitUI = false;
    /// From the finger to the item while it is dragged.
    Vec3 offset;
    /// The finger in the world, at the item's own depth: where it came down, and where it is.
    Vec3 startTouchPos_W, touchPos_W;
    /// The finger in screen pixels.
    Vec2 touchPos;

    void Describe(Fields& fields) override;

    /// Follows the finger for one frame.
    virtual void DragMove();
    virtual void SetPosition(Vec3 posW) { object->SetPosition({posW.xy(), kDragZ}); }
    /// Every frame while the touch is on.
    virtual void OnTouchDrag() {}
    virtual void SetCanDrag(bool canDrag) { canTouch = canDrag; }
    virtual bool CanTouch() { return canTouch; }
    /// Whether it takes a finger that comes down at `world`; an item with holes in it turns one away over a hole.
    virtual bool CanTouchAt(Vec2 world) {
        (void)world;
        return CanTouch();
    }
    /// Whether a finger at this pixel is on the interface in front of it, and so not on it.
    virtual bool IsHitUI(Vec2 pixel);

    /// Whether the finger of the current or last touch has stayed where it came down, give or take a wobble.
    bool IsTap() const { return !strayed_; }
    /// Takes a finger that is at `pixel` on the screen and at `world` in the room.
    void Grab(int fingerID, Vec2 pixel, Vec3 world);
    /// Its finger has moved there; once it has strayed from where it came down, it is no tap.
    void Follow(Vec2 pixel, Vec3 world);
    /// Counts the current touch as no tap, as when its finger was taken away.
    void Stray() { strayed_ = true; }
    /// Gives its finger back, and ends the touch if it was on.
    void LetGo();
    Ref<Collider> this_Coll2D() const;
    /// The upright box round its collider, in the world.
    Rect Bounds() const;
    /// Empty for an item that never scrolls the room.
    Ref<::DragMoveCam> DragMoveCam() const;
    /// Switches the scrolling at the screen's edges, if the item has it.
    void SetEdgeScrolling(bool on) const;

private:
    Vec2 downPixel_;
    bool strayed_ = false;
};
