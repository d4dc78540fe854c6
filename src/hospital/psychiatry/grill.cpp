/*
 * Reacts to food being laid on and taken off: LayOn turns it, gives it steam and starts the
 * sizzle, and TakeOff ends the sizzle once the grill is empty. The steam belongs to the food, not
 * to the grill, and goes when the food is rebuilt.
 */
#include "hospital/psychiatry/grill.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "engine/physics/collider.h"
#include "interaction/food/food.h"

REGISTER(BarbecueVessel);

void BarbecueVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(soundType);
}

void BarbecueVessel::Start() {
    onChildAdded.Add(this, &BarbecueVessel::LayOn);
    onChildRemoved.Add(this, &BarbecueVessel::TakeOff);
}

void BarbecueVessel::LayOn(Ref<Goods> item) {
    const Ref<Food> food = item->Get<Food>();
    if (!food) return;
    food->TurnLocalTo(kSideAngle, kTurnSeconds);
    Steam(food);
    // A second piece of food finds the sound playing and adds no other loop.
    if (!sourceItem.IsPlaying(soundType)) sourceItem = LoopSound(soundType);
}

void BarbecueVessel::TakeOff(Ref<Goods> item) {
    if (!item->Get<Food>() || !Contents().empty()) return;
    if (sourceItem.IsPlaying(soundType)) sourceItem.Stop();
    sourceItem = {};
}

void BarbecueVessel::Steam(Ref<Food> food) const {
    // Food that was grilled before keeps its steam until it respawns, wherever it was carried.
    const Template smoke = MyGlobal::HotSmoke_Effect();
    for (const Ref<Object>& child : food->Children()) {
        // The steam is known by the template's name within the child's name. Returning here
        // prevents a second cloud and a second rebuild handler.
        if (child->IsActive() && child->name.find(smoke.Name()) != std::string::npos) return;
    }
    const Vec2 centre = food->this_Coll2D()->Bounds().Center();
    const Ref<Object> steam = Spawn(smoke, {centre, food->object->Position().z}, food->object);
    food->onFoodRebuild.Add(this, [steam](Ref<Food>) { GameObjectPool::Instance()->MyDestory(steam); });
}
