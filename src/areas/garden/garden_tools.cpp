#include "areas/garden/garden_tools.h"

#include "areas/garden/garden_flower.h"
#include "core/coroutine_helper.h"
#include "engine/physics/collider.h"
#include "interaction/food/pouring.h"

REGISTER(Aut_Seed);
REGISTER(Aut_FlowerKettle);
REGISTER(Aut_Manure);
REGISTER(UL_FlowerKettle);

namespace {

/// How long the roof's can rests after a step.
constexpr float kRestSeconds = 1;

/// The yard's plant that was hit, or that grows on the bed that was: what falls anywhere on a bed reaches its plant.
Ref<Flower> PlantOf(Ref<Collider> target) {
    if (const Ref<Flower> plant = target->Get<Aut_Flower>()) return plant;
    const Ref<Aut_FlowerLand> bed = target->Get<Aut_FlowerLand>();
    return bed && bed->createdFlower ? bed->createdFlower->Get<Aut_Flower>() : nullptr;
}

}  // namespace

void GardenTool::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(dragPlaySound);
}

void GardenTool::Check(Problems& problems) const {
    Toys::Check(problems);
    problems.RequireComponent<Topple>();
}

void GardenTool::Start() {
    Toys::Start();
    MyOnTouchDown.Add(this, &GardenTool::StartSound);
    MyOnTouchUp.Add(this, &GardenTool::StopSound);
    Get<Topple>()->onHitIn.Add(this, &GardenTool::HitIn);
}

void GardenTool::DropInGroundLine(Vec2 rayOrigin) {
    Toys::DropInGroundLine(FlowerLand::FallOnto(rayOrigin));
}

void GardenTool::StartSound() {
    sourceItem.Stop();
    sourceItem = LoopSound(dragPlaySound);
}

void GardenTool::StopSound() {
    sourceItem.Stop();
}

void Aut_Seed::Describe(Fields& fields) {
    GardenTool::Describe(fields);
    FIELDS(flowerType);
}

void Aut_Seed::HitIn(Ref<Collider> target) {
    const Ref<FlowerLand> land = target->Get<Aut_FlowerLand>();
    if (!land) return;
    land->createFlowerType = flowerType;
    land->CreatFlower(FlowerStates::seeding);
}

void Aut_FlowerKettle::HitIn(Ref<Collider> target) {
    if (const Ref<Flower> plant = PlantOf(target)) plant->CreatFlower(FlowerStates::growing);
}

void Aut_Manure::HitIn(Ref<Collider> target) {
    if (const Ref<Flower> plant = PlantOf(target)) plant->CreatFlower(FlowerStates::grown);
}

void UL_FlowerKettle::Start() {
    GardenTool::Start();
    topple = Get<Topple>();
    hitEnum = topple->Targets();
}

void UL_FlowerKettle::HitIn(Ref<Collider> target) {
    if (const Ref<Flower> plant = target->Get<UL_Flower>()) {
        // A seedling becomes a growing plant and not a flower at once: the first ask finds it not growing yet.
        plant->CreatFlower(FlowerStates::grown);
        plant->CreatFlower(FlowerStates::growing);
    } else if (const Ref<FlowerLand> land = target->Get<UL_FlowerLand>()) {
        land->CreatFlower(FlowerStates::seeding);
    } else {
        return;
    }
    topple->SetTargets({});
    CoroutineHelper::StartCoroutineStatic(Rest());
}

Routine UL_FlowerKettle::Rest() {
    co_await Seconds(kRestSeconds);
    topple->SetTargets(hitEnum);
}
