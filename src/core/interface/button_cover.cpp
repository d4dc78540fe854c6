/*
 * Turns the buttons' screen areas into world rectangles once and tests other rectangles against
 * them.
 */
#include "core/interface/button_cover.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/ui/ui.h"

ButtonCover::ButtonCover() {
    const Ref<Camera> camera = Camera::Main();
    for (const Rect& screen : Ui::ButtonAreas()) {
        // Growing from one corner to take in the other works even where an axis runs the other way
        // on the screen.
        areas_.push_back(
            Rect::Around(camera->ScreenToWorld(screen.min), {0, 0}).Including(camera->ScreenToWorld(screen.max)));
    }
}

bool ButtonCover::Over(const Rect& world) const {
    return std::ranges::any_of(areas_, [&](const Rect& area) { return area.Overlaps(world); });
}
