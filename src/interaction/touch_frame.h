#pragma once

#include "core/mono_singleton.h"
#include "engine/engine.h"

class MyCollButton;
class TouchItem;
struct Touch;

/// Gives each new finger to one tap target, one item and, unless that item follows it, the room's camera; then
/// routes the finger's moves and its release to them.
class TouchFrame : public MonoSingleton<TouchFrame> {
public:
    /// While false nothing is dispatched, and what is held stays held.
    bool allTouchCanUse = true;
    /// New fingers only scroll the room.
    bool justMoveCam = false;

    /// What holds a finger, in the order it took it.
    std::vector<Ref<TouchItem>> pressedTouchItems;
    std::vector<Ref<MyCollButton>> pressedCollBtn;
    int touchCount = 0;
    /// In pixels: the middle of the screen, and the inner borders of the zones where a dragged item scrolls the room.
    float centerX_S = 0, left_Area_S = 0, right_Area_S = 0;

    void Awake() override;
    void Update() override;

    /// The fingers that hold items.
    int FingerCount() const { return int(std::ranges::count_if(pressedTouchItems, &Ref<TouchItem>::operator bool)); }
    void SetAllTouchCanUse(bool canUse) { allTouchCanUse = canUse; }
    void SetJustMoveCam(bool isMoveCam) { justMoveCam = isMoveCam; }
    /// Hands a finger to an item, such as one just made under it. If the finger is gone, the item is dropped.
    void AddTouchItem_Down(Ref<TouchItem> hitTouchItem, int fingerID);
    /// Lets an item go although its finger is still down.
    void RemoveTouchItem_Up(Ref<TouchItem> hitTouchItem);
    /// Lets everything go. Items are dropped; tap targets hear nothing.
    void ForceUpAllFinger();

private:
    void Dispatch();
    void ReleaseOrphans();
    void TouchDown(const Touch& touch);
    /// True when an item has taken the finger and follows it.
    bool OfferToScene(const Touch& touch);
    void TouchMove(const Touch& touch);
    void TouchUp(const Touch& touch);

    /// False when the button turns the finger away, as one behind the interface does.
    bool Press(Ref<MyCollButton> button, const Touch& touch);
    void Release(Ref<MyCollButton> button, bool cancelled);
    void Hold(Ref<TouchItem> item, const Touch& touch);
    void Release(Ref<TouchItem> item);
};
