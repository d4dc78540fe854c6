/*
 * Runs a fire that can be switched off and on and that burns what is put in it. Switch answers a
 * tap and Burn an item that has landed, and both recolour the flame through RandomFireColor. Start
 * records how the particles burn at rest; ChangePartSimu swaps in the flare's values and later
 * puts the recorded ones back.
 */
#include "quest/home/fireplace.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/math/hsv.h"
#include "engine/particles/particles.h"
#include "interaction/tap_target.h"

REGISTER(Ho_FirePlaceVessel);

namespace {

/// How far apart two hues lie round the colour wheel.
float HueDistance(float a, float b) {
    const float apart = std::abs(a - b);
    // The wheel closes on itself: hues 0.95 and 0.1 are 0.85 apart one way round but 0.15 the
    // other.
    return std::min(apart, 1 - apart);
}

}  // namespace

void Ho_FirePlaceVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(ps_simSpeed, ps_rateOverTime, ps_radius, soundType, part);
}

void Ho_FirePlaceVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(part);
    problems.Require(bool(Get<MyCollButton>()), "needs a tap target beside it, which puts the fire out and lights it");
}

void Ho_FirePlaceVessel::OnEnable() {
    if (isFire) StartSound();
}

void Ho_FirePlaceVessel::Start() {
    startSimSpeed = part->simulationSpeed;
    startRate = part->rate;
    startRadius = part->radius;
    Get<MyCollButton>()->OnMouseClick.Add(this, &Ho_FirePlaceVessel::Switch);
    onChildAddedFin.Add(this, &Ho_FirePlaceVessel::Burn);
}

void Ho_FirePlaceVessel::StartSound() {
    if (!sourceItem.IsPlaying(soundType)) sourceItem = PlaySoundAt(soundType, object->XY(), true);
}

void Ho_FirePlaceVessel::Switch() {
    isFire = !isFire;
    part->object->SetActive(isFire);
    if (!isFire) {
        sourceItem.Stop();
        sourceItem = {};
        return;
    }
    StartSound();
    RandomFireColor();
}

void Ho_FirePlaceVessel::Burn(Ref<Goods> item) {
    ChangePartSimu();
    RandomFireColor();
    // Keeps the item from being dragged out while it shrinks; it is binned once it has shrunk to
    // nothing.
    item->SetCanDrag(false);
    item->ScaleTo({}, kBurnSeconds).OnComplete(this, [item] { item->onInTrash(); });
}

void Ho_FirePlaceVessel::ChangePartSimu() {
    // Another item restarts the wait: dropped 3 seconds after the first, it keeps the flare up
    // until second 8.
    changePartCoro.Stop();
    part->radius = ps_radius;
    part->simulationSpeed = ps_simSpeed;
    part->rate = ps_rateOverTime;
    changePartCoro = After(kFlareSeconds, [this] {
        part->simulationSpeed = startSimSpeed;
        part->rate = startRate;
        part->radius = startRadius;
    });
}

void Ho_FirePlaceVessel::RandomFireColor() {
    const float hue = HueOf(part->startColor);
    float next = Random::Real(0, 1);
    // One draw and up to 20 more. From hue 0.9, a draw of 0.05 is 0.15 away and is drawn again;
    // 0.2 is 0.3 away and stays.
    for (int draw = 1; draw < kHueDraws && HueDistance(next, hue) < kNearestHue; ++draw) next = Random::Real(0, 1);
    part->startColor = FromHsv(next, kFlameSaturation, kFlameValue);
}
