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
/// In world units. The input has already forgiven a finger's wobble, so this only allows for rounding.
constexpr float kStill = 1e-5f;

Vec2 WorldPoint(const Touch& touch) {
    return SceneProperty::Instance()->MainCam()->ScreenToWorld(touch.position);
}

/// The finger was taken away, or lifted unseen; a new finger may have its number already.
bool IsLost(int fingerID) {
    const Touch* touch = Input::FindTouch(fingerID);
    return !touch || touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Canceled;
}

void StartTouch(Ref<TouchItem> item) {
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
    centerX_S = std::floor(Screen::Width() / 2);
    left_Area_S = 2 * centerX_S * kScrollZone;
    right_Area_S = 2 * centerX_S * (1 - kScrollZone);
}

void TouchFrame::Update() {
    if (allTouchCanUse) {
        Dispatch();
        fingerCount = std::max(fingerCount, 0);
    } else {
        touchCount = fingerCount = 0;
    }
}

void TouchFrame::Dispatch() {
    std::erase(pressedTouchItems, Ref<TouchItem>());
    std::erase(pressedCollBtn, Ref<MyCollButton>());
    ReleaseOrphans();

    touchCount = Count(Input::Touches());
    if (touchCount == 0 && fingerCount > 0) ForceUpAllFinger();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            TouchDown(touch);
        } else if (touch.phase != TouchPhase::Canceled) {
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
        fingerCount = std::max(fingerCount - 1, 0);
        // A finger that was taken away has not tapped.
        item->strayed_ = true;
        Release(item);
    }
    const Ref<MoveCam> camera = MoveCam::Instance();
    if (camera->fingerID >= 0 && IsLost(camera->fingerID)) camera->ForceTouchUp(true);
}

void TouchFrame::TouchDown(const Touch& touch) {
    const bool dragging = !justMoveCam && OfferToScene(touch);
    if (!dragging) MoveCam::Instance()->TouchDown(touch, fingerCount > 0);
}

bool TouchFrame::OfferToScene(const Touch& touch) {
    bool buttonMet = false;
    for (const Ref<Collider>& hit : Physics::AtPoint(WorldPoint(touch))) {
        if (const Ref<MyCollButton> button = hit->Get<MyCollButton>(); button && !buttonMet && button->CanClick()) {
            buttonMet = true;
            Press(button, touch);
        }

        const Ref<TouchItem> item = hit->Get<TouchItem>();
        if (!item || item->FingerID >= 0) continue;
        item->touchPos = touch.position;
        item->hitUI = item->IsHitUI();
        if (item->hitUI || !item->CanTouch()) continue;

        const bool follows = item->canMove;
        Hold(item, touch);
        ++fingerCount;
        if (!buttonMet) StartTouch(item);
        return follows;
    }
    return false;
}

void TouchFrame::TouchMove(const Touch& touch) {
    for (const Ref<TouchItem>& item : std::vector(pressedTouchItems)) {
        if (item->FingerID != touch.fingerId) continue;
        item->touchPos = touch.position;
        item->touchPos_W = {WorldPoint(touch), item->object->Position().z};

        // On the screen as well as in the world: a room that scrolls with the finger keeps the same spot under it.
        item->strayed_ |=
            item->touchPos != item->downPixel_ || Distance(item->touchPos_W.xy(), item->startTouchPos_W.xy()) > kStill;

        if (item->touchOn) {
            // A tapped item stays where it is, so that it cannot hop up to the next shelf.
            if (item->canMove && item->strayed_) item->DragMove();
            item->OnTouchDrag();
            return;
        }
        if (!item->strayed_) return;
        StartTouch(item);
    }
}

void TouchFrame::TouchUp(const Touch& touch) {
    for (const Ref<MyCollButton>& button : std::vector(pressedCollBtn)) {
        if (button->FingerID != touch.fingerId) continue;
        button->mouseUpPos = touch.position;
        button->mouseUpPos_W = WorldPoint(touch);
        Release(button, false);
    }
    for (const Ref<TouchItem>& item : std::vector(pressedTouchItems)) {
        if (item->FingerID != touch.fingerId) continue;
        --fingerCount;
        Release(item);
        if (item->IsTap()) item->MyOnTouchClick();
    }
    MoveCam::Instance()->TouchUp(touch);
}

void TouchFrame::AddTouchItem_Down(Ref<TouchItem> hitTouchItem, int fingerID) {
    if (Contains(pressedTouchItems, hitTouchItem)) return;

    const Touch* touch = Input::FindTouch(fingerID);
    if (touch) Hold(hitTouchItem, *touch);
    hitTouchItem->hitUI = false;
    hitTouchItem->strayed_ = true;
    hitTouchItem->touchOn = true;
    hitTouchItem->MyOnTouchDown();
    if (!touch) Release(hitTouchItem);
}

void TouchFrame::RemoveTouchItem_Up(Ref<TouchItem> hitTouchItem) {
    if (Contains(pressedTouchItems, hitTouchItem)) Release(hitTouchItem);
}

void TouchFrame::ForceUpAllFinger() {
    fingerCount = 0;
    for (const Ref<MyCollButton>& button : std::exchange(pressedCollBtn, {})) {
        if (button) button->FingerID = -1;
    }
    for (const Ref<TouchItem>& item : std::vector(pressedTouchItems)) {
        if (!item) continue;
        item->strayed_ = true;
        Release(item);
    }
    MoveCam::Instance()->ForceTouchUp(true);
}

void TouchFrame::Press(Ref<MyCollButton> button, const Touch& touch) {
    button->mouseDownPos = touch.position;
    if (button->IsHitUI()) return;
    button->mouseDownPos_W = WorldPoint(touch);
    button->FingerID = touch.fingerId;
    AddOnce(pressedCollBtn, button);
    button->OnMouseDown_();
}

void TouchFrame::Release(Ref<MyCollButton> button, bool cancelled) {
    std::erase(pressedCollBtn, button);
    button->FingerID = -1;
    // A target hidden while it was pressed, under a treatment game say, is let go of without a click.
    button->cancelled_ = cancelled || !button->IsRunning();
    button->OnMouseUp_();
}

void TouchFrame::Hold(Ref<TouchItem> item, const Touch& touch) {
    item->FingerID = touch.fingerId;
    item->touchPos = item->downPixel_ = touch.position;
    item->touchPos_W = item->startTouchPos_W = {WorldPoint(touch), item->object->Position().z};
    item->strayed_ = false;
    pressedTouchItems.push_back(item);
}

void TouchFrame::Release(Ref<TouchItem> item) {
    std::erase(pressedTouchItems, item);
    item->FingerID = -1;
    if (std::exchange(item->touchOn, false)) item->MyOnTouchUp();
}
