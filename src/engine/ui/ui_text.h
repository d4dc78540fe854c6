#pragma once

#include "engine/graphics/text.h"

/// Writing in the interface: ink-coloured, sized in pixels, and set in its object's rectangle when that has one.
class UiText : public Text {
public:
    UiText();

protected:
    Rect Box() const override;
};
