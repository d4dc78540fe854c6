/*
 * Turns a window's events into the touches, typing, focus and quit state of one frame. Finger
 * events go to one of two trackers, the game's or the covers', depending on whether anything
 * covers the game. Both trackers then step to the new frame, and the pointer is chosen last, from
 * the game's touches.
 */
#include "engine/input/input_system.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "platform/window.h"

void InputSystem::BeginFrame(platform::Window& window) {
    // Covers whose owner is gone count as released, before this frame's fingers are routed.
    if (std::erase(covers_, Owner()) > 0) CancelAll();

    events_.clear();
    typed_.clear();
    erased_ = 0;
    window.TakeEvents(events_);
    for (const platform::InputEvent& event : events_) Route(event);

    game_.NextFrame(window.Screen().height);
    covered_.NextFrame(window.Screen().height);
    FollowPointer();
}

void InputSystem::Route(const platform::InputEvent& event) {
    using enum platform::InputEvent::Kind;
    switch (event.kind) {
        case fingerDown:
        case fingerMove:
        case fingerUp: (covers_.empty() ? game_ : covered_).Report(event); break;
        case focusLost: CancelAll(); [[fallthrough]];
        case focusGained:
            // Announces changes alone: a second loss in a row still cancels touches but is not
            // announced.
            if (focused_ != (event.kind == focusGained)) Scene::AnnounceFocus(focused_ = !focused_);
            break;
        case quit: quitRequested_ = true; break;
        case typed: typed_ += event.text; break;
        case erased:
            // Erasing eats this frame's own typing first; what is left over counts against earlier
            // text. Erase, "a", erase, erase ends with nothing typed and 2 erased.
            if (typed_.empty()) {
                ++erased_;
            } else {
                EraseLastCharacter(typed_);
            }
            break;
    }
}

void InputSystem::CancelAll() {
    game_.CancelAll();
    covered_.CancelAll();
}

void InputSystem::FollowPointer() {
    const auto touches = game_.Touches();
    if (pointer_ && !pointer_->Lifted()) {
        // Relies on the tracker still listing a finger in the frame that it is lifted.
        pointer_ = *Input::FindTouch(pointer_->fingerId);
    } else if (const auto fresh = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
               fresh != touches.end()) {
        // Only a finger that has just come down is taken up, so one already resting on the screen
        // does not become the pointer when the first is lifted.
        pointer_ = *fresh;
    } else {
        pointer_.reset();
    }
    if (pointer_) pointerPosition_ = pointer_->position;
}

void InputSystem::Capture(Owner cover) {
    AddOnce(covers_, cover);
    // Cancels on both sides, so that no touch begun before the change of hands lives on after it.
    CancelAll();
}

void InputSystem::Release(Owner cover) {
    if (std::erase(covers_, cover) > 0) CancelAll();
}
