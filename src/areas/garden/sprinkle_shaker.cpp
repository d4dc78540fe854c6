/*
 * A press starts the rustle and the tilt and, where there are particles, trades the lid for them;
 * letting go reverses all but the tilt here.
 */
#include "areas/garden/sprinkle_shaker.h"

#include "areas/garden/garden_plot.h"
#include "core/sound/sounds/shared.h"
#include "engine/particles/particles.h"

REGISTER(UL_DragRotateFood);

namespace {

constexpr float kTipSeconds = 0.2f;

}  // namespace

void UL_DragRotateFood::Describe(Fields& fields) {
    Food::Describe(fields);
    FIELDS(rotateZ, dragShowPart, Gaizi);
}

void UL_DragRotateFood::MouseDown() {
    Food::MouseDown();
    // A loop left over from an earlier press ends before its handle is overwritten.
    shaking_.Stop();
    shaking_ = LoopSound(Sound::saYuShi);
    KillTurn();
    TurnLocalTo(rotateZ, kTipSeconds);
    // Without particles nothing pours, so the lid stays on too.
    if (!dragShowPart) return;
    SetActive(dragShowPart->object, true);
    dragShowPart->Play();
    SetActive(Gaizi, false);
}

void UL_DragRotateFood::DropInGroundLine(Vec2 rayOrigin) {
    Food::DropInGroundLine(FlowerLand::FallOnto(rayOrigin));
}

void UL_DragRotateFood::MouseUp() {
    Food::MouseUp();
    shaking_.Stop();
    if (!dragShowPart) return;
    SetActive(Gaizi, true);
    dragShowPart->Stop();
}
