/*
 * Shows a piece of scenery only while all its pictures fit wholly in the camera's view, so none is
 * cut by the edge.
 */
#include "minigames/side_scenery.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"

REGISTER(SideScenery);

void SideScenery::Describe(Fields& fields) {
    FIELDS(pieces);
}

void SideScenery::Check(Problems& problems) const {
    problems.Require(
        !pieces.empty() && std::ranges::all_of(pieces, [](const Ref<Object>& piece) { return bool(piece); }),
        "needs its pieces");
}

void SideScenery::LateUpdate() {
    const Rect view = Camera::Main()->View();
    const Vec2 at = object->XY();
    // Taken relative to this object, so moving together with the camera needs no new fitting.
    const Rect seen{view.min - at, view.max - at};
    if (seen == fittedTo_) return;
    fittedTo_ = seen;
    for (const Ref<Object>& piece : pieces) {
        // Hidden pictures count too, or a piece once switched off could not be measured again.
        const std::vector<Ref<Renderer>> pictures = piece->GetAllInChildren<Renderer>(Hidden::Include);
        piece->SetActive(std::ranges::all_of(pictures, [&](const Ref<Renderer>& picture) {
            const Rect bounds = picture->Bounds();
            return view.Contains(bounds.min) && view.Contains(bounds.max);
        }));
    }
}
