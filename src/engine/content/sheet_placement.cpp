/*
 * Turns positions drawn in a sprite sheet into local positions of objects. The anchor returned for
 * one object is passed in as `parentAnchor` for its children, so offsets add up down the tree.
 */
#include "engine/content/sheet_placement.h"

#include <algorithm>

#include "engine/content/blueprint.h"
#include "engine/scene/component_type.h"

namespace {

Sprite SpriteOf(const Blueprint& blueprint) {
    for (const Blueprint::Part& part : blueprint.parts) {
        for (const auto& [key, value] : part.fields) {
            if (key.Is("sprite") && value.IsScalar()) return Sprite::Find(value.Text());
        }
    }
    return {};
}

/// The interface counts in pixels, the world in units.
float UnitOf(const Blueprint& blueprint) {
    const auto isInterface = [](const Blueprint::Part& part) {
        return part.type->name == "UiImage" || part.type->name == "UiText";
    };
    return std::ranges::any_of(blueprint.parts, isInterface) ? Sprite::kPixelsPerUnit : 1;
}

bool ShareASheet(const Sprite& a, const Sprite& b) {
    return !a.Sheet().empty() && a.Sheet() == b.Sheet();
}

}  // namespace

Sprite PlaceBySheet(Object& object, const Blueprint& blueprint, const Sprite& parentAnchor) {
    const Sprite sprite = SpriteOf(blueprint);
    // These places are set later from the blueprint's own numbers, so here the sprite just serves
    // as anchor.
    if (blueprint.stand || blueprint.at.IsList()) return sprite;

    if (blueprint.at) {
        const Sprite marker = blueprint.at.As<Sprite>();
        // A marker from another sheet is measured from zero instead.
        const Vec2 origin = ShareASheet(marker, parentAnchor) ? parentAnchor.Place() : Vec2();
        // In the world, a marker at (5, 3) under an anchor at (2, 1) gives (3, 2).
        object.SetLocalXY((marker.Place() - origin) * UnitOf(blueprint));
        return sprite.Sheet().empty() ? marker : sprite;
    }
    if (ShareASheet(sprite, parentAnchor))
        object.SetLocalXY((sprite.Place() - parentAnchor.Place()) * UnitOf(blueprint));
    // An object without a sprite hands its parent's anchor on.
    return sprite ? sprite : parentAnchor;
}
