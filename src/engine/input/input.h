#pragma once

#include <span>
#include <string>

#include "engine/base/ref.h"
#include "engine/input/touch.h"

/// What the player's fingers are doing in this frame.
namespace Input {

/// In the order they came down. A mouse with its button held is a finger like any other.
std::span<const Touch> Touches();
/// Null when that finger is not on the screen.
const Touch* FindTouch(int fingerId);

/// The pointer is one of the fingers: once it is lifted, the next to come down. Its position stays meanwhile.
Vec2 PointerPosition();
bool PointerDown();  ///< It came down in this frame.
bool PointerHeld();
bool PointerUp();  ///< It was lifted in this frame.

/// The text typed in this frame, in UTF-8, and the characters rubbed out before it.
const std::string& Typed();
int Erased();
/// Asks the input method for text, while a field is being written in.
void WantText(bool wanted);
/// Ends the game at the end of this frame.
void Quit();

/// Sends all touches to something that covers the game, such as an advert, until its `Release` or its end.
/// Fingers that the game holds are cancelled. Covers stack: the latest gets the touches.
void Capture(Owner cover);
void Release(Owner cover);
/// Empty unless `cover` is the one on top.
std::span<const Touch> CapturedTouches(Owner cover);

}  // namespace Input
