/*
 * Passes the roller's colour to the pictures beneath it during a drag, and tweens it home on
 * release.
 */
#include "behaviours/painting/paint_roller.h"

#include "behaviours/painting/colouring_picture.h"
#include "engine/physics/collider.h"
#include "engine/tween/moves.h"

REGISTER(PaintRoller);

namespace {

constexpr float kReturnSeconds = 0.25f;

}  // namespace

void PaintRoller::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(color, pictures);
}

void PaintRoller::Start() {
    // Grabbing the roller again stops the glide, which would otherwise pull against the finger.
    MyOnTouchDown.Add(this, [this] { homeward.Kill(); });
    MyOnTouchUp.Add(
        this, [this, home = object->LocalPosition()] { homeward.Replace(MoveLocal(this, home, kReturnSeconds)); });
}

void PaintRoller::OnTouchDrag() {
    for (const Ref<CustomPaintSpriterender>& picture : pictures) {
        // The roller's position selects the picture, but the dab itself falls at the pointer.
        if (!picture->Get<Collider>()->Contains(object->XY())) continue;
        picture->SetTargetMaterialColor(color);
        picture->OnMouseDragCall();
    }
}
