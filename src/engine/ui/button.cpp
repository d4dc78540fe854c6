/*
 * Eases `pressed_` towards 1 while a finger holds an interactable button and back to 0 otherwise,
 * and draws the squeeze from it.
 */
#include "engine/ui/button.h"

#include "engine/base/time.h"
#include "engine/ui/ui_image.h"

REGISTER(Button);

namespace {

constexpr float kPressSeconds = 0.07f;

}  // namespace

void Button::Describe(Fields& fields) {
    FIELDS(interactable, greysOut, pressedScale, onClick);
}

void Button::LateUpdate() {
    pressed_ = MoveTowards(pressed_, held_ && interactable, Time::kFrameSeconds / kPressSeconds);

    const bool grey = greysOut && !interactable;
    // The shade is written only when greyness changes, so other code may set it in between.
    if (grey == std::exchange(greyed_, grey)) return;
    if (const Ref<UiImage> image = Get<UiImage>()) image->look.shade = grey ? Shade::Grey : Shade::Plain;
}

void Button::OnDisable() {
    held_ = false;
    pressed_ = 0;
}

Affine Button::Squeeze() const {
    const float scale = Lerp(1.f, pressedScale, pressed_);
    // The shift keeps the object's position fixed: at x = 100 and scale 0.9, 100 * 0.9 + 10 is 100
    // again.
    return Affine::Pose(object->XY() * (1 - scale), 0, {scale, scale});
}
