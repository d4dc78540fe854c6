/*
 * Takes a garden plot through its states, from nothing to seeding, growing and grown, one step at
 * a time. CreatFlower checks the order, swaps the plant object and starts its growing clip, with
 * hooks for what differs between the two kinds of plot. Picking the plant calls ResetLand, after
 * which sowing can begin again.
 */
#include "areas/garden/garden_plot.h"

#include "areas/garden/garden_flower.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/areas.h"
#include "engine/physics/collider.h"
#include "interaction/food/food_title.h"

REGISTER(Aut_FlowerLand);
REGISTER(UL_FlowerLand);

namespace {

/// Which state a step comes from.
FlowerStates Before(FlowerStates next) {
    // Relies on the states having consecutive values in order of growth; the caller rules out
    // `nothing` first, as no state comes before it.
    return FlowerStates(int(next) - 1);
}

/// The roof's cycle of kinds: the next to sow.
struct FlowerCycle {
    int next = int(FlowerType::qiu);
};

/// `nothing` and the four kinds.
int KindCount() {
    return int(NamesOf(FlowerType{}).Entries().size());
}

}  // namespace

void FlowerLand::Describe(Fields& fields) {
    FIELDS(nowStates, createFlowerType, createdFlower);
}

void FlowerLand::Check(Problems& problems) const {
    problems.RequireComponent<FoodTitle>();
}

// Seeds look the same for all kinds, so the type matters only from growing on: growing with qiu
// loads "GardenFlower/growing_qiu".
Template FlowerLand::PlantTemplate(FlowerStates state, FlowerType type) {
    if (state == FlowerStates::seeding) return Template::Load("GardenFlower/Seeding");
    return Template::Load("GardenFlower/" + EnumName(state) + "_" + EnumName(type));
}

Vec2 FlowerLand::FallOnto(Vec2 point) {
    for (const Ref<FlowerLand>& plot : Scene::FindAll<FlowerLand>()) {
        const Ref<Collider> face = plot->Get<Collider>();
        // Keeps x and lifts the point to the top edge: (3, 1) on a plot reaching from y 0 to 2
        // becomes (3, 2). A point on no plot comes back unchanged.
        if (face && face->Bounds().Contains(point)) return {point.x, face->Bounds().max.y};
    }
    return point;
}

void FlowerLand::CreatFlower(FlowerStates nextStates) {
    if (nextStates == FlowerStates::nothing || nowStates != Before(nextStates)) {
        Refused();
        return;
    }
    if (nextStates == FlowerStates::seeding) {
        // Chooses the kind before the template is loaded. No old plant is destroyed on this path,
        // as a picked one removes itself.
        WillSow();
    } else if (createdFlower) {
        createdFlower->Destroy();
    }

    createdFlower = Instantiate(PlantTemplate(nextStates, createFlowerType), object->Position(), object);
    if (const Ref<Flower> plant = createdFlower ? OwnPlant(createdFlower) : Ref<Flower>()) plant->PlayGrowAnim();
    nowStates = nextStates;
    Stepped(nextStates);
}

void FlowerLand::ResetLand() {
    nowStates = FlowerStates::nothing;
    createFlowerType = FlowerType::nothing;
}

Ref<Flower> Aut_FlowerLand::OwnPlant(Ref<Object> plant) const {
    return plant->Get<Aut_Flower>();
}

void Aut_FlowerLand::Stepped(FlowerStates reached) {
    PlaySound(reached == FlowerStates::seeding ? Sound::seeding : Sound::grow);
}

// One counter serves all plots of this kind during a run; the reference lets WillSow advance it in
// place.
int& UL_FlowerLand::nowFlowerIndex() {
    return PerRun<FlowerCycle>().next;
}

Ref<Flower> UL_FlowerLand::OwnPlant(Ref<Object> plant) const {
    return plant->Get<UL_Flower>();
}

void UL_FlowerLand::WillSow() {
    int& next = nowFlowerIndex();
    createFlowerType = FlowerType(next);
    // With five entries the last kind is 4, so reaching 5 wraps to qiu and skips `nothing`.
    if (++next == KindCount()) next = int(FlowerType::qiu);
}

// Each step rings out more brightly than the last.
void UL_FlowerLand::Stepped(FlowerStates reached) {
    // Seeding plays grow and flower, growing plays grow and flower twice, and grown plays flower
    // twice without grow.
    if (reached != FlowerStates::grown) PlaySound(Sound::grow);
    if (reached == FlowerStates::seeding) {
        PlaySound(Sound::flower);
        return;
    }
    PlaySound(Sound::flower);
    PlaySound(Sound::flower);
}

void UL_FlowerLand::Refused() {
    PlaySound(Sound::flower);
}
