/*
 * Gives interface text its default size and colour, and uses the rectangle as its box unless that
 * is missing or of zero size.
 */
#include "engine/ui/ui_text.h"

#include "engine/ui/rect_transform.h"

REGISTER(UiText);
REGISTER_SHORTHAND("label", "UiText", "text");

UiText::UiText() {
    fontSize = 48;
    color = outlineColor;
}

Rect UiText::Box() const {
    const Ref<RectTransform> rect = Get<RectTransform>();
    return rect && rect->Size() != Vec2() ? rect->LocalRect() : Text::Box();
}
