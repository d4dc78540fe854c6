#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// Something that the player did to the window.
struct InputEvent {
    enum class Kind { fingerDown, fingerMove, fingerUp, focusLost, focusGained, quit, typed, erased };

    Kind kind;
    std::int64_t finger = 0;  ///< Any number that stays the same from down to up. The mouse is a finger too.
    float x = 0, y = 0;       ///< Pixels of the logical screen, from its bottom left corner.
    std::string text;         ///< What was typed, in UTF-8, once the input method has composed it.
};

}  // namespace platform
