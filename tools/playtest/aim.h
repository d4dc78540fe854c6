#pragma once

#include <optional>

#include "engine/graphics/camera.h"
#include "playtest/target.h"

/// Where on the screen to put a finger. All points are pixels.
namespace Aim {

Ref<Camera> MainCamera();
bool OnScreen(Vec2 pixel);

/// The part of an object's collider or picture that is on the screen, if any.
std::optional<Rect> VisibleArea(Ref<Object> object);
/// The middle of the target, wherever that is.
Vec2 Middle(const Target& target);
/// Where to drop something on the target: its middle, or the nearest of it that is on the screen.
Vec2 ForDrop(const Target& target);
/// The point nearest to the target's middle at which the target itself gets a touch. Throws when there is none.
Vec2 ForPress(const Target& target);

}  // namespace Aim
