#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch.h"

class Button;
class Canvas;
class InputSystem;
class ScrollRect;
class UiImage;

/// Hands each finger to the button and the scroll list that it came down on.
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
        bool scrolling = false;
    };

    void Handle(const Touch& touch, Owner cover);
    void Begin(const Touch& touch, Owner cover);
    static void Move(Press& press, const Touch& touch);
    static void End(Press press, bool clickable);

    std::vector<Press> presses_;
};
