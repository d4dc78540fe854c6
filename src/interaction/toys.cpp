/*
 * Extends `Goods` so that a press turns the item to `DragRotateZ` over 0.2 seconds and a drag runs
 * the hover check in `HitSth`.
 */
#include "interaction/toys.h"

#include "interaction/hit_sth.h"

REGISTER(Toys);

namespace {

constexpr float kTiltSeconds = 0.2f;

}  // namespace

void Toys::Describe(Fields& fields) {
    Goods::Describe(fields);
    FIELDS(DragRotateZ);
}

void Toys::Reset() {
    Goods::Reset();
    UseEverydayDefaults();
}

void Toys::MouseDown() {
    Goods::MouseDown();
    TurnLocalTo(DragRotateZ, kTiltSeconds);
}

void Toys::ToHitVesselOnDrag() {
    HitSth::HoverHandOrBin(this, hand_Tf);
}
