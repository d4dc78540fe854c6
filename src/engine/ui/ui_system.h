#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch.h"

class Button;
class Canvas;
class InputSystem;
class PointerHandler;
class ScrollRect;
class UiImage;

/// Hands each finger to the button, the scroll list and the `PointerHandler` that it came down on. A handler hears
/// the press, every later frame of it and its end, whatever the list and the button do meanwhile.
class UiSystem {
public:
    void Dispatch(const InputSystem& input);

private:
    /// A finger that came down on the interface.
    struct Press {
        int fingerId;
        /// Whether the finger belongs to a cover that has captured the input.
        bool onCover;
        Ref<Canvas> canvas;
        Ref<Button> button;
        Ref<ScrollRect> list;
        Ref<PointerHandler> handler;
        bool scrolling = false;
    };

    void Handle(const Touch& touch, Owner cover);
    void Begin(const Touch& touch, Owner cover);
    static void Move(Press& press, const Touch& touch);
    static void End(Press press, bool clickable, bool lifted);

    std::vector<Press> presses_;
};
