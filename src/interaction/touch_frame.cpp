/*
 * Polls the touches once a frame and turns them into presses, drags and releases. `Dispatch` first
 * lets go of whatever has lost its finger, then sends each touch by its phase to `TouchDown`,
 * `TouchMove` or `TouchUp`. A new finger is offered to the colliders at its point, and whatever
 * takes it goes into one of two lists, which the later phases search by finger number. `MoveCam`
 * gets the new finger too, unless an item that follows it has taken it.
 */
#include "interaction/touch_frame.h"

#include "core/app/dont_destory.h"
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/sound/sound.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "interaction/tap_target.h"
#include "interaction/touch_item.h"

REGISTER(TouchFrame);

namespace {

/// The share of the screen's width, at each side, in which a dragged item scrolls the room.
constexpr float kScrollZone = 0.125f;

Vec2 WorldPoint(const Touch& touch) {
    return SceneProperty::Instance()->MainCam()->ScreenToWorld(touch.position);
}

/// The finger was taken away, or lifted unseen; a new finger may have its number already.
bool IsLost(int fingerID) {
    const Touch* touch = Input::FindTouch(fingerID);
    // `Ended` is not lost, since `TouchUp` still has to deliver that release in the same frame.
    return !touch || touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Canceled;
}

void StartTouch(Ref<TouchItem> item) {
    // Set before the event, so that a handler that lets the item go at once still brings about
    // `MyOnTouchUp`, which `LetGo` raises only for a touch that is on.
    item->touchOn = true;
    if (item->touchDownSoundType == kClickSound) {
        DontDestory::PlayClickSound();
    } else {
        PlaySound(item->touchDownSoundType);
    }
    item->MyOnTouchDown();
}

}  // namespace

void TouchFrame::Awake() {
    // A screen 1920 pixels wide gives a centre of 960 and borders at 240 and 1680.
    centerX_S = std::floor(Screen::Width() / 2);
    left_Area_S = 2 * centerX_S * kScrollZone;
    right_Area_S = 2 * centerX_S * (1 - kScrollZone);
}

void TouchFrame::Update() {
    if (allTouchCanUse) {
        Dispatch();
    } else {
        touchCount = 0;
    }
}

void TouchFrame::Dispatch() {
    // Empty references go first, because the walks below call through the entries without checking
    // them.
    std::erase(pressedTouchItems, Ref<TouchItem>());
    std::erase(pressedCollBtn, Ref<MyCollButton>());
    ReleaseOrphans();

    touchCount = Count(Input::Touches());
    // Catches what `ReleaseOrphans` skips, such as a listed item whose `FingerID` is already below
    // 0.
    if (touchCount == 0 && FingerCount() > 0) ForceUpAllFinger();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            TouchDown(touch);
        } else if (touch.phase != TouchPhase::Canceled) {
            // The last position arrives with `Ended`, so it is applied before the release; a
            // finger that strays only in that frame is then no tap.
            TouchMove(touch);
            if (touch.phase == TouchPhase::Ended) TouchUp(touch);
        }
    }
}

// Handlers press and release things themselves, so every walk is over a copy of its list.
void TouchFrame::ReleaseOrphans() {
    for (const Ref<MyCollButton>& button : std::vector(pressedCollBtn)) {
        if (button->FingerID >= 0 && IsLost(button->FingerID)) Release(button, true);
    }
    for (const Ref<TouchItem>& item : std::vector(pressedTouchItems)) {
        if (item->FingerID < 0 || !IsLost(item->FingerID)) continue;
        // A finger that was taken away has not tapped.
        item->Stray();
        Release(item);
    }
    const Ref<MoveCam> camera = MoveCam::Instance();
    if (camera->fingerID >= 0 && IsLost(camera->fingerID)) camera->ForceTouchUp(true);
}

void TouchFrame::TouchDown(const Touch& touch) {
    const bool dragging = !justMoveCam && OfferToScene(touch);
    // `FingerCount` is read after the offer, so an item that has just taken this finger without
    // following it is counted.
    if (!dragging) MoveCam::Instance()->TouchDown(touch, FingerCount() > 0);
}

bool TouchFrame::OfferToScene(const Touch& touch) {
    bool buttonMet = false;
    const Vec2 world = WorldPoint(touch);
    for (const Ref<Collider>& hit : Physics::AtPoint(world)) {
        // A button behind the interface, such as one in the room under the open tray, lets the finger go on.
        if (const Ref<MyCollButton> button = hit->Get<MyCollButton>();
            button && !buttonMet && button->CanClickAt(world)) {
            buttonMet = Press(button, touch);
        }

        const Ref<TouchItem> item = hit->Get<TouchItem>();
        // An item held by another finger is passed over, and the walk goes on to what lies behind
        // it.
        if (!item || item->FingerID >= 0) continue;
        item->touchPos = touch.position;
        item->hitUI = item->IsHitUI(touch.position);
        if (item->hitUI || !item->CanTouchAt(world)) continue;

        // Read before the handlers run, since one of them may change `canMove` or remove the item.
        const bool follows = item->canMove;
        Hold(item, touch);
        // With a button pressed by the same finger, the item waits: `TouchMove` starts its touch
        // once the finger strays. Either way the walk ends here, so colliders later in the list
        // are not offered the finger.
        if (!buttonMet) StartTouch(item);
        return follows;
    }
    return false;
}

void TouchFrame::TouchMove(const Touch& touch) {
    for (const Ref<TouchItem>& item : std::vector(pressedTouchItems)) {
        if (item->FingerID != touch.fingerId) continue;
        item->Follow(touch.position, {WorldPoint(touch), item->object->Position().z});
        if (item->touchOn) {
            // A tapped item stays where it is, so that it cannot hop up to the next shelf.
            if (item->canMove && !item->IsTap()) item->DragMove();
            item->OnTouchDrag();
            return;
        }
        if (item->IsTap()) return;
        StartTouch(item);
    }
}

void TouchFrame::TouchUp(const Touch& touch) {
    for (const Ref<MyCollButton>& button : std::vector(pressedCollBtn)) {
        if (button->FingerID != touch.fingerId) continue;
        // `Release` runs the click check, which needs the point stored here.
        button->Lift(touch.position, WorldPoint(touch));
        Release(button, false);
    }
    for (const Ref<TouchItem>& item : std::vector(pressedTouchItems)) {
        if (item->FingerID != touch.fingerId) continue;
        Release(item);
        // `LetGo` leaves the stray mark alone, so `IsTap` still answers for the touch just ended,
        // and the click comes after `MyOnTouchUp`.
        if (item->IsTap()) item->MyOnTouchClick();
    }
    MoveCam::Instance()->TouchUp(touch);
}

void TouchFrame::AddTouchItem_Down(Ref<TouchItem> hitTouchItem, int fingerID) {
    if (Contains(pressedTouchItems, hitTouchItem)) return;

    const Touch* touch = Input::FindTouch(fingerID);
    if (touch) Hold(hitTouchItem, *touch);
    hitTouchItem->hitUI = false;
    // Has to follow `Hold`, whose `Grab` clears the mark. An item handed over this way never
    // counts as tapped.
    hitTouchItem->Stray();
    hitTouchItem->touchOn = true;
    hitTouchItem->MyOnTouchDown();
    // Without a finger the item was never listed; it hears its down and its up in one go.
    if (!touch) Release(hitTouchItem);
}

void TouchFrame::RemoveTouchItem_Up(Ref<TouchItem> hitTouchItem) {
    if (Contains(pressedTouchItems, hitTouchItem)) Release(hitTouchItem);
}

void TouchFrame::ForceUpAllFinger() {
    for (const Ref<MyCollButton>& button : std::exchange(pressedCollBtn, {})) {
        if (button) button->Forget();
    }
    // Each hears its release with none held any more.
    for (const Ref<TouchItem>& item : std::exchange(pressedTouchItems, {})) {
        if (!item) continue;
        item->Stray();
        Release(item);
    }
    MoveCam::Instance()->ForceTouchUp(true);
}

bool TouchFrame::Press(Ref<MyCollButton> button, const Touch& touch) {
    if (!button->Press(touch.fingerId, touch.position, WorldPoint(touch))) return false;
    // Listed before the event, so that a handler calling `ForceUpAllFinger` reaches this button as
    // well.
    AddOnce(pressedCollBtn, button);
    button->OnMouseDown_();
    return true;
}

void TouchFrame::Release(Ref<MyCollButton> button, bool cancelled) {
    std::erase(pressedCollBtn, button);
    button->Release(cancelled);
}

void TouchFrame::Hold(Ref<TouchItem> item, const Touch& touch) {
    item->Grab(touch.fingerId, touch.position, {WorldPoint(touch), item->object->Position().z});
    pressedTouchItems.push_back(item);
}

void TouchFrame::Release(Ref<TouchItem> item) {
    // Off the list before `LetGo` raises `MyOnTouchUp`: a handler may hand the item to
    // `AddTouchItem_Down` again, which ignores one that is still listed.
    std::erase(pressedTouchItems, item);
    item->LetGo();
}
