#pragma once

#include "engine/math/rect.h"

/// The logical screen, in pixels from its bottom left corner. Its size is fixed at launch.
namespace Screen {

Vec2 Size();
inline float Width() {
    return Size().x;
}
inline float Height() {
    return Size().y;
}
/// The part that no notch or rounded corner hides.
Rect SafeArea();

}  // namespace Screen
