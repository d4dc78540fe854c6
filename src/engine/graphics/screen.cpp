#include "engine/graphics/screen.h"

#include "engine/scene/engine.h"
#include "platform/host.h"

Vec2 Screen::Size() {
    const auto [width, height] = Engine::Current().host.window.Screen();
    return {float(width), float(height)};
}

Rect Screen::SafeArea() {
    const platform::Insets& unsafe = Engine::Current().host.device.unsafeEdges;
    return {{unsafe.left, unsafe.bottom}, Size() - Vec2(unsafe.right, unsafe.top)};
}
