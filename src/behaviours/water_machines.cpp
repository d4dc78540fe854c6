/*
 * Runs two water effects by scaling objects: a machine that fills a cup, and a fountain with a
 * column and a puddle. The machine works as a routine that starts when an item enters its vessel
 * and is cut short when one leaves. The fountain is a toggle whose column, once grown, sets off
 * the puddle. Tweens are held in slots, so that a change of state can end the running one before
 * it sets a scale directly.
 */
#include "behaviours/water_machines.h"

#include "core/sound/sounds/props.h"
#include "engine/content/require_fields.h"
#include "engine/tween/scales.h"
#include "engine/tween/shaped_scales.h"
#include "interaction/food/cup.h"
#include "interaction/tap_target.h"
#include "interaction/vessel.h"

REGISTER(WaterMechine);
REGISTER(WaterPool);

namespace {

constexpr float kWarmUpSeconds = 0.5f;
constexpr float kStreamSeconds = 0.3f;
constexpr float kFillSeconds = 0.4f;
constexpr float kDripSeconds = 0.2f;

constexpr float kColumnSeconds = 0.5f;
constexpr float kPuddleSeconds = 2;
// Flat in y alone, so that a tween of the y scale is enough to bring the stream back.
constexpr Vec3 kNoStream(1, 0, 1);

}  // namespace

void WaterMechine::Describe(Fields& fields) {
    FIELDS(waterName, water_Tf);
}

void WaterMechine::Check(Problems& problems) const {
    REQUIRE_FIELDS(waterName);
    if (!water_Tf) problems.RequireDescendants({waterName});
    problems.RequireComponent<Vessel>();
}

void WaterMechine::Start() {
    if (!water_Tf) water_Tf = Find(waterName);
    HideStream();
    Get<Vessel>()->onChildAdded.Add(this, [this](Ref<Goods> item) { Run(AddCoffee(item.As<Cup>())); });
    // Taking the cup away early ends the routine, so a cup removed before the fill at 0.9 seconds
    // stays as it was.
    Get<Vessel>()->onChildRemoved.Add(this, [this] {
        StopAllRoutines();
        HideStream();
    });
}

void WaterMechine::OnDisable() {
    // The stream may still be unset here if Start has not run.
    if (water_Tf) HideStream();
}

Routine WaterMechine::AddCoffee(Ref<Cup> cup) {
    // An item that is no Cup arrives here as null, and the machine stays idle for it.
    if (!cup || !cup->isEmpty || !cup->CanAddWater(waterName)) co_return;
    co_await Seconds(kWarmUpSeconds);
    tween_coffee.Replace(ScaleY(water_Tf, 1, kStreamSeconds));
    PlaySound(Sound::coffeeMechine);
    // Counted from the start of the stream: it is at full height after 0.3 seconds, the cup
    // changes at 0.4, and the stream goes at 0.6.
    co_await Seconds(kFillSeconds);
    cup->ChangeCupState(waterName, false);
    co_await Seconds(kDripSeconds);
    HideStream();
}

void WaterMechine::HideStream() {
    // The tween has to end first, or it would go on stretching the stream after the reset.
    tween_coffee.Kill();
    water_Tf->SetLocalScale(kNoStream);
}

void WaterPool::Describe(Fields& fields) {
    FIELDS(water, pool, isOpenWater);
}

void WaterPool::Reset() {
    if (ChildCount() < 2) return;
    water = Child(0);
    pool = Child(1);
}

void WaterPool::Check(Problems& problems) const {
    REQUIRE_FIELDS(water, pool);
    problems.RequireComponent<MyCollButton>();
}

void WaterPool::OnEnable() {
    // A loop from before is stopped first, so that two never play at once.
    sourceItem.Stop();
    if (isOpenWater) sourceItem = LoopSound(Sound::waterPool);
}

void WaterPool::Start() {
    // This has to be read before the puddle is rescaled below; Toggle and Spread need it later.
    startPoolScale = pool->LocalScale();
    water->SetLocalScale(isOpenWater ? Vec3::All(1) : kNoStream);
    pool->SetLocalScale(isOpenWater ? 1 : 0);
    Get<MyCollButton>()->OnMouseClick.Add(this, &WaterPool::Toggle);
}

void WaterPool::Toggle() {
    // Both tweens end before the state flips, so that a puddle still shrinking from the last tap
    // isn't set to zero while the water runs.
    water_Tween.Kill();
    pool_Tween.Kill();
    isOpenWater = !isOpenWater;
    if (isOpenWater) {
        sourceItem = LoopSound(Sound::waterPool);
        water_Tween.Replace(ScaleY(water, 1, kColumnSeconds)).OnComplete(this, &WaterPool::Spread);
    } else {
        sourceItem.Stop();
        water->SetLocalScale(kNoStream);
        pool_Tween.Replace(Scale(pool, startPoolScale, kPuddleSeconds)).OnComplete(this, [this] {
            pool->SetLocalScale(0);
        });
    }
}

void WaterPool::Spread() {
    // A puddle caught while shrinking spreads on from its present size; one that is gone begins at
    // the starting scale.
    if (pool->LocalScale() == Vec3()) pool->SetLocalScale(startPoolScale);
    pool_Tween.Replace(Scale(pool, 1, kPuddleSeconds));
}
