/*
 * Describes the fields that everything drawn has in common, turns local bounds into world ones,
 * and hands a renderer to the sorter when its object is walked.
 */
#include "engine/graphics/renderer.h"

#include "engine/content/field_codecs.h"
#include "engine/graphics/sorter.h"
#include "engine/scene/object.h"

REGISTER(Renderer, .role = Role::Base);
REGISTER_SHORTHAND("order", "Renderer", "order");
REGISTER_SHORTHAND("color", "Renderer", "color");
REGISTER_SHORTHAND("alpha", "Renderer", "alpha");
REGISTER_SHORTHAND("masked", "Renderer", "maskInteraction");

void Renderer::Describe(Fields& fields) {
    FIELDS(order, color, maskInteraction);
    // `alpha` is `color.a` itself, not a factor on top of it.
    fields("alpha, shade, blur, fillAmount, fillMode", color.a, look.shade, look.blur, look.fillAmount, look.fillMode);
}

Rect Renderer::Bounds() const {
    return object->WorldMatrix().Apply(LocalBounds());
}

void Renderer::Present(Sorter& sorter) {
    sorter.Add(*this);
}
