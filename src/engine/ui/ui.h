#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Ui {

/// The images under a screen pixel that take touches, front-most first.
std::vector<Ref<UiImage>> Raycast(Vec2 pixel);

/// Whether a touch on this pixel is the interface's, and so not the room's: an image that takes touches lies there.
/// One with "IgnoreUI" in its object's name, such as a sparkle over the room, lets the touch through.
bool KeepsTouch(Vec2 pixel);

/// The screen rectangles of the shown images that belong to a button and take touches.
std::vector<Rect> ButtonAreas();

/// Where an object appears on the screen, be it in a canvas or in the main camera's world.
Vec2 ScreenPosition(Ref<Object> object);

}  // namespace Ui

/// Tweens an element's offset from its anchor.
Tween MoveAnchored(Ref<RectTransform> element, Vec2 to, float seconds);
