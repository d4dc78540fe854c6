/*
 * Follows each finger from touch to lift and passes its events to whatever it came down on.
 * Dispatch first ends the presses that have lost their finger or cover, then sends every touch
 * through Handle: Begin records a press, Move scrolls a list, and End tells the handler and may
 * click the button. A press keeps the targets found at its start, so later events reach them
 * wherever the finger wanders. The button's held_ and the list's dragging_ are shared with those
 * objects and may change between frames.
 */
#include "engine/ui/ui_system.h"

#include "engine/base/log.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_handler.h"
#include "engine/ui/ui.h"

namespace {

/// The front-most image under a pixel. While a cover has the input, only its own count.
Ref<UiImage> TopImage(Vec2 pixel, Owner cover) {
    // The cover may be a component or an object, and either way its object is the scope. A cover
    // that is neither leaves the scope empty, and then no image counts.
    const Ref<Component> component = cover.As<Component>();
    const Ref<Object> scope = component ? component->object : cover.As<Object>();
    for (const Ref<UiImage>& image : Ui::Raycast(pixel)) {
        if (!cover || (scope && image->object->IsUnder(scope))) return image;
    }
    return {};
}

}  // namespace

void UiSystem::Dispatch(const InputSystem& input) {
    // A click may put a cover up or take one away, so the frame's touches are taken first.
    const Owner cover = input.TopCover();
    const std::vector<Touch> game(input.GameTouches().begin(), input.GameTouches().end());
    const std::vector<Touch> covered(input.CoverTouches().begin(), input.CoverTouches().end());

    // A finger can vanish without a last touch, and a cover can go while a finger is still down.
    // Such presses end as cancelled, without a click, before new touches are handled, so a finger
    // number used again does not meet its old press.
    std::erase_if(presses_, [&](const Press& press) {
        const bool gone = std::ranges::count(press.onCover ? covered : game, press.fingerId, &Touch::fingerId) == 0;
        const bool lost = gone || (press.onCover && !cover);
        if (lost) End(press, false, false);
        return lost;
    });
    for (const Touch& touch : game) Guarded({}, [&] { Handle(touch, {}); });
    for (const Touch& touch : covered) {
        if (cover) Guarded(cover, [&] { Handle(touch, cover); });
    }
}

void UiSystem::Handle(const Touch& touch, Owner cover) {
    if (touch.phase == TouchPhase::Began) return Begin(touch, cover);
    // The same finger number can stand for a game touch or a cover touch, so both the number and
    // the side must match.
    const auto press = std::ranges::find_if(
        presses_, [&](const Press& held) { return held.fingerId == touch.fingerId && held.onCover == bool(cover); });
    if (press == presses_.end()) return;

    Move(*press, touch);
    if (!touch.Lifted()) {
        if (press->handler) Guarded(press->handler.As<Entity>(), [&] { press->handler->OnMouseDrag(); });
        return;
    }
    // The press is copied and taken off the list before End runs, since erasing it makes the
    // iterator invalid.
    const Press ended = *press;
    presses_.erase(press);
    const Ref<UiImage> under = TopImage(touch.position, cover);
    const bool lifted = touch.phase == TouchPhase::Ended;
    // A click needs a real lift over an image of the button the press began on. Sliding off and
    // back on still clicks, while a cancelled touch never does.
    End(ended, lifted && under && under->GetInParent<Button>() == ended.button, lifted);
}

void UiSystem::Begin(const Touch& touch, Owner cover) {
    const Ref<UiImage> image = TopImage(touch.position, cover);
    if (!image) return;
    Press press{touch.fingerId,
                bool(cover),
                image->GetInParent<Canvas>(),
                image->GetInParent<Button>(),
                image->GetInParent<ScrollRect>(),
                image->GetInParent<PointerHandler>()};
    // A button takes one finger at a time, so two fingers make one click.
    if (press.button && (!press.button->CanClick() || std::exchange(press.button->held_, true))) press.button = nullptr;
    presses_.push_back(press);
    if (press.handler) Guarded(press.handler.As<Entity>(), [&] { press.handler->OnMouseDown(); });
}

void UiSystem::Move(Press& press, const Touch& touch) {
    if (!press.list || !press.canvas) return;
    const Vec2 finger = press.canvas->FromScreen(touch.position);
    if (press.scrolling) {
        // If the list has stopped dragging of its own accord, this press drops it for good instead
        // of starting a second drag.
        if (press.list->dragging_) return press.list->Drag(finger);
        press.list = nullptr;
    } else if (touch.phase == TouchPhase::Moved && press.list->IsRunning() && !press.list->dragging_) {
        press.scrolling = true;
        press.list->BeginDrag(finger);
        // Scrolling takes the press away from the button: this finger can no longer click it, and
        // clearing held_ lets another finger press it.
        if (const Ref<Button> button = std::exchange(press.button, {})) button->held_ = false;
    }
}

void UiSystem::End(Press press, bool clickable, bool lifted) {
    if (press.scrolling && press.list) press.list->EndDrag();
    if (press.handler) {
        Guarded(press.handler.As<Entity>(),
                [&] { lifted ? press.handler->OnMouseUp() : press.handler->OnMouseCancel(); });
    }
    if (!press.button) return;
    // The hold is cleared before the click runs. It must still have been set, and CanClick is
    // asked again, because either may have changed since the press began.
    const bool stillHeld = std::exchange(press.button->held_, false);
    if (clickable && stillHeld && press.button->CanClick()) press.button->onClick();
}
