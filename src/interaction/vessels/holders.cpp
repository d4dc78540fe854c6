/*
 * Fits items to their holders: one matches the landing point's angle and scale, one shifts the
 * item so that its own origin point meets the place, and one signals removal.
 */
#include "interaction/vessels/holders.h"

#include "interaction/hit_sth.h"

REGISTER(Vessel_PRS);
REGISTER(CustomOriginVessel);
REGISTER(CoffeeCupVessel);

namespace {

constexpr float kFitSeconds = 0.2f;

}  // namespace

void Vessel_PRS::Start() {
    onChildAdded.Add(this, [point_Tf = Child(0)](Ref<Goods> goods) {
        goods->TurnLocalTo(point_Tf->LocalAngle(), kFitSeconds);
        goods->ScaleTo(point_Tf->LocalScale(), kFitSeconds);
    });
}

void CustomOriginVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) {
    Vec3 place = HitSth::LandingPoint(inGoods, dropPos, this);
    HitSth::SortingGoods(this, place, inGoods);
    // With the place at (1, 2) and the origin point at (0, 0.5), the item goes to (1, 1.5).
    if (const Ref<Object> origin = inGoods->Find("originPoint")) place -= origin->LocalPosition();

    inGoods->KillMoves();
    const Tween landing = inGoods->MoveLocalTo(place.xy(), kFitSeconds);
    if (putInEase != Easing::Unset) landing.OnComplete(this, [this, inGoods] { onChildAddedFin(inGoods); });
}

void CoffeeCupVessel::Start() {
    onChildRemoved.Add(this, [this] { OpenFunc(false); });
}
