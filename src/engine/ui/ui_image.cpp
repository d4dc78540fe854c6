/*
 * Draws an interface picture in its object's rectangle, or at the sprite's own size where there is
 * none. Bounds are kept in pixels while the draw list gets sprite units, so Draw divides the area
 * by kPixels and puts the same factor back through the matrix.
 */
#include "engine/ui/ui_image.h"

#include "engine/graphics/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

REGISTER(UiImage);
REGISTER_SHORTHAND("image", "UiImage", "sprite");

namespace {

constexpr float kPixels = Sprite::kPixelsPerUnit;

Rect Scaled(const Rect& rect, float factor) {
    return {rect.min * factor, rect.max * factor};
}

}  // namespace

void UiImage::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(sprite, border, tiled, keepAspect, raycastTarget);
}

Rect UiImage::LocalBounds() const {
    const Ref<RectTransform> rect = Get<RectTransform>();
    // A rectangle of zero size counts as no rectangle.
    return rect && rect->Size() != Vec2() ? rect->LocalRect() : Scaled(sprite.Bounds(), kPixels);
}

void UiImage::Draw(DrawList& list) {
    if (!sprite) return;
    Rect area = Scaled(LocalBounds(), 1 / kPixels);
    if (keepAspect) {
        // An area of 4 by 2 round a 1 by 1 sprite gives stretches of 4 and 2; the smaller wins, so
        // the picture is 2 by 2 in the middle of the area.
        const Vec2 stretch = area.Size() / sprite.Size();
        area = Rect::Around(area.Center(), sprite.Size() * std::min(stretch.x, stretch.y));
    }

    Affine toWorld = object->WorldMatrix() * Affine::Pose({}, 0, {kPixels, kPixels});
    // The squeeze is multiplied on last, in world space, so all images under one button shrink
    // together.
    if (const Ref<Button> button = GetInParent<Button>()) toWorld = button->Squeeze() * toWorld;
    if (tiled) {
        list.AddTiled(sprite, area, toWorld);
    } else {
        list.AddStretched(sprite, area, toWorld, border);
    }
}

void UiImage::SetNativeSize() {
    if (const Ref<RectTransform> rect = Get<RectTransform>()) rect->SetSizeDelta(sprite.Size() * kPixels);
}
