#include "engine/content/sheet_placement.h"

#include "engine/content/blueprint.h"

namespace {

Sprite SpriteOf(const Blueprint& blueprint) {
    for (const Blueprint::Part& part : blueprint.parts) {
        for (const auto& [key, value] : part.fields) {
            if (key.Is("sprite") && value.IsScalar()) return Sprite::Find(value.Text());
        }
    }
    return {};
}

bool ShareASheet(const Sprite& a, const Sprite& b) {
    return !a.Sheet().empty() && a.Sheet() == b.Sheet();
}

}  // namespace

Sprite PlaceBySheet(Object& object, const Blueprint& blueprint, const Sprite& parentAnchor) {
    const Sprite sprite = SpriteOf(blueprint);
    if (blueprint.stand || blueprint.at.IsList()) return sprite;

    if (blueprint.at) {
        const Sprite marker = blueprint.at.As<Sprite>();
        object.SetLocalXY(marker.Place() - (ShareASheet(marker, parentAnchor) ? parentAnchor.Place() : Vec2()));
        return sprite.Sheet().empty() ? marker : sprite;
    }
    if (ShareASheet(sprite, parentAnchor)) object.SetLocalXY(sprite.Place() - parentAnchor.Place());
    return sprite ? sprite : parentAnchor;
}
