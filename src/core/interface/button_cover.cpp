#include "core/interface/button_cover.h"

#include "engine/graphics/camera.h"
#include "engine/ui/ui.h"

bool UnderInterfaceButton(const Rect& world) {
    const Ref<Camera> camera = Camera::Main();
    return std::ranges::any_of(Ui::ButtonAreas(), [&](const Rect& screen) {
        const Rect covered =
            Rect::Around(camera->ScreenToWorld(screen.min), {0, 0}).Including(camera->ScreenToWorld(screen.max));
        return covered.Overlaps(world);
    });
}
