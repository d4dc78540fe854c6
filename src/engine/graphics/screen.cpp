/*
 * Answers the logical screen's size and safe part afresh from what the host's window and device
 * report on each call.
 */
#include "engine/graphics/screen.h"

#include "engine/runtime.h"
#include "platform/host.h"

Vec2 Screen::Size() {
    const auto [width, height] = Engine::Host().window.Screen();
    return {float(width), float(height)};
}

Rect Screen::SafeArea() {
    const platform::Insets& unsafe = Engine::Host().device.unsafeEdges;
    return {{unsafe.left, unsafe.bottom}, Size() - Vec2(unsafe.right, unsafe.top)};
}
