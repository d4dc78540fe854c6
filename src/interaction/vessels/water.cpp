/*
 * Sinks items into water and tints what lies below the surface. HowDoInVessel tints first, then
 * runs the sideways drift and the sinking as separate axis moves, and the drift's completion
 * raises onChildAddedFin. The tint is kept in the item's mpb as well as on its renderers, so that
 * things placed on a floating item can copy it. Sand burial uses the same look but leaves mpb
 * alone.
 */
#include "interaction/vessels/water.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/handling.h"
#include "engine/tween/local_axis_moves.h"
#include "interaction/hit_sth.h"

REGISTER(WaterVessel);
REGISTER(CanInWater_Vessel);
REGISTER(GoodsInSand);

namespace {

/// What starts out in the water goes in without a splash.
constexpr float kQuietSeconds = 1;
constexpr float kDriftSeconds = 0.3f, kSinkSeconds = 0.5f;
constexpr float kSunkShare = 0.6f;
constexpr float kBobShare = 0.1f, kHighestBob = 0.1f, kBobSeconds = 1;

void SetLook(Ref<Goods> goods, const std::optional<WaterLine>& water) {
    for (const Ref<Renderer>& picture : goods->GetAllInChildren<Renderer>(Hidden::Include)) picture->look.water = water;
}

void SetBathing(Ref<Goods> goods, bool bathing) {
    if (goods->Get<IJointedChara>()) goods->Get<IChara>()->SetAsleep(bathing);
}

}  // namespace

void WaterVessel::SetWaterMat(Ref<Goods> goodsItem, Color maskColor, float blendAlpha, float waterPosY) {
    SetWaterMat(goodsItem, WaterLine{.level = waterPosY, .color = maskColor, .clarity = blendAlpha});
}

void WaterVessel::SetWaterMat(Ref<Goods> goodsItem, std::optional<WaterLine> mpb) {
    // An empty look means that the giver is dry, so the item keeps the look it has.
    if (!mpb) return;
    goodsItem->mpb = mpb;
    SetLook(goodsItem, mpb);
}

void WaterVessel::SetDefMat(Ref<Goods> goodsItem) {
    // Items carried by this one may hold their own copy, which must go too.
    for (const Ref<Goods>& goods : goodsItem->GetAllInChildren<Goods>(Hidden::Include)) goods->mpb.reset();
    SetLook(goodsItem, std::nullopt);
}

void WaterVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(waterDeep, maskColor, blendAlpha, onInWater);
}

void WaterVessel::Start() {
    After(kQuietSeconds, [this] { onInWater.Add(this, [] { PlaySound(Sound::inWater); }); });
    onChildAdded.Add(this, [](Ref<Goods> goods) { SetBathing(goods, true); });
    onChildRemoved.Add(this, [](Ref<Goods> goods) { SetBathing(goods, false); });
}

void WaterVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) {
    const Vec3 place = HitSth::LandingPoint(inGoods, dropPos, this);
    HitSth::SortingGoods(this, place, inGoods);
    // The surface lies at the landing point's world height, and the item then sinks below it.
    Wet(inGoods, object->ToWorld(place).y);

    inGoods->KillMoves();
    InWaterGoodsMove(inGoods, place);
    inGoods->TurnLocalTo(pointCount == 1 ? Child(0)->LocalAngle() : 0, kDriftSeconds);
    // The drift takes 0.3 s and the sinking 0.5 s, so onChildAddedFin comes while the item is
    // still going down.
    inGoods->MoveAlong(Axis::x, MoveLocalX(inGoods, place.x, kDriftSeconds)).OnComplete(this, [this, inGoods] {
        onChildAddedFin(inGoods);
    });
}

void WaterVessel::InWaterGoodsMove(Ref<Goods> inGoods, Vec3 endLocalPos) {
    onInWater(inGoods);

    // Measured at its own size, although it has not yet shrunk back from the drag.
    const float swelling = inGoods->isInit ? std::abs(inGoods->object->LocalScale().y / inGoods->startScale.y) : 1;
    const float height = inGoods->Bounds().Height() / swelling;
    // An item 0.5 high sinks 0.3 and then bobs by 0.05; one 2 high would sink 1.2, is held to a
    // waterDeep of 0.8, and so doesn't bob.
    float depth = std::min(waterDeep, kSunkShare * height);
    if (inGoods->Get<IJointedChara>()) {
        depth = waterDeep;
    } else if (const Ref<Object> waterline = inGoods->Child("waterPos")) {
        depth = (waterline->XY().y - inGoods->object->XY().y) / swelling;
    }

    const float restingY = endLocalPos.y - depth;
    const Tween sinking = inGoods->MoveAlong(Axis::y, MoveLocalY(inGoods, restingY, kSinkSeconds));
    if (depth >= waterDeep) return;
    // The bob has no end of its own; KillMoves in HowDoInVessel clears moves still running before
    // a new landing.
    sinking.OnComplete(inGoods, [=] {
        const float crest = restingY + std::min(kHighestBob, kBobShare * height);
        inGoods->MoveAlong(Axis::y, MoveLocalY(inGoods, crest, kBobSeconds).Ease(InOutSine).Loops(kForever, Yoyo));
    });
}

void WaterVessel::Wet(Ref<Goods> goods, float surfaceY) const {
    // A pool whose parent has no switch counts as filled; with the switch off, the item's look is
    // left as it was.
    const Ref<IWaterSwitch> xPoolBtn = Parent()->Get<IWaterSwitch>();
    if (!xPoolBtn || xPoolBtn->IsWaterOpen()) SetWaterMat(goods, maskColor, blendAlpha, surfaceY);
}

void CanInWater_Vessel::Start() {
    parentGoods = GetInParent<Goods>();
    onChildAdded.Add(this, &CanInWater_Vessel::BackScene);
    onChildRemoved.Add(this, &CanInWater_Vessel::BackBan);
}

void CanInWater_Vessel::BackScene(Ref<Goods> chara) {
    if (parentGoods) WaterVessel::SetWaterMat(chara, parentGoods->mpb);
}

void GoodsInSand::Describe(Fields& fields) {
    FIELDS(goods, maskColor, depth, distortionMagnitude, distortionInverseWaveLength);
}

void GoodsInSand::Start() {
    if (!goods) goods = Get<Goods>();
    // With the default depth, an item whose origin is at y 1 is buried up to y 1.4.
    const float maskY_W = goods->object->XY().y + depth;
    SetLook(goods, WaterLine{maskY_W, maskColor, 0, distortionMagnitude, distortionInverseWaveLength});
    goods->MyOnTouchDown.Add(this, [this] { SetLook(goods, std::nullopt); });
}
