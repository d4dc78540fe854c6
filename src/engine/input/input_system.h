#pragma once

#include <optional>

#include "engine/base/ref.h"
#include "engine/input/touch_tracker.h"

namespace platform {
class Window;
}

/// The first step of a frame: takes the window's events and makes them the state behind `Input`.
class InputSystem {
public:
    void BeginFrame(platform::Window& window);
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    /// What was typed in this frame, and how many characters were rubbed out before it.
    const std::string& Typed() const { return typed_; }
    int Erased() const { return erased_; }

    std::span<const Touch> GameTouches() const { return game_.Touches(); }
    /// Empty when the pointer is not on the screen.
    const std::optional<Touch>& Pointer() const { return pointer_; }
    Vec2 PointerPosition() const { return pointerPosition_; }

    void Capture(Owner cover);
    void Release(Owner cover);
    /// Empty while the game has the touches.
    Owner TopCover() const { return covers_.empty() ? nullptr : covers_.back(); }
    std::span<const Touch> CoverTouches() const { return covered_.Touches(); }

private:
    void Route(const platform::InputEvent& event);
    void CancelAll();
    void FollowPointer();

    std::vector<platform::InputEvent> events_;
    TouchTracker game_, covered_;
    std::vector<Owner> covers_;
    std::optional<Touch> pointer_;
    Vec2 pointerPosition_;
    bool focused_ = true;
    bool quitRequested_ = false;
    std::string typed_;
    int erased_ = 0;
};
