/*
 * These places differ in what they do once something lands, and each hooks that up in Start
 * through onChildAdded. The pet places share one entry test, which lets their handlers use
 * Animal_Ctrl without checking for it. The slide alone works over time: it holds a pet undraggable
 * through a wait and a move, then frees it.
 */
#include "areas/pet_area/pet_places.h"

#include "areas/pet_area/pet_toys.h"
#include "areas/pet_area/pets.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/areas.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/text.h"
#include "engine/rig/rig.h"
#include "engine/tween/local_axis_moves.h"
#include "interaction/ground_line.h"

REGISTER(AnimalVessel);
REGISTER(AnimalHuaTiVessel);
REGISTER(PetVes);
REGISTER(PetToyVes);

bool PetPlace::CanInVessel(Ref<Goods> inGoods) {
    return inGoods->Get<Animal_Ctrl>() && Vessel::CanInVessel(inGoods);
}

void AnimalVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(curText);
}

void AnimalVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(curText);
}

void AnimalVessel::Start() {
    onChildAdded.Add(this, &AnimalVessel::Weigh);
    onChildRemoved.Add(this, [this](Ref<Goods>) { curText->text = kEmpty; });
}

void AnimalVessel::Weigh(Ref<Goods>) {
    // Two decimals are shown, so a draw of 12.3456 reads "12.35" and exactly 7 reads "7.00".
    curText->text = fmt::format("{:.2f}", Random::Real(kLightest, kHeaviest));
}

void AnimalHuaTiVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    problems.Require(ChildCount() > 0 && pointCount > 0, "needs the top of the slide as its first child");
}

void AnimalHuaTiVessel::Start() {
    onChildAdded.Add(this, &AnimalHuaTiVessel::SlideDown);
    // A pet pushed off by the next one, half way down, is not left out of reach.
    onChildRemoved.Add(this, [](Ref<Goods> pet) { pet->SetCanDrag(true); });
}

void AnimalHuaTiVessel::SlideDown(Ref<Goods> pet) {
    pet->SetCanDrag(false);
    // The foot is measured from the first child, in local space: a top at y 2 puts it at -1.21.
    const float foot = Child(0)->LocalPosition().y - kDrop;
    After(kWaitSeconds, [this, pet, foot] {
        // During the wait the pet may have left the slide; without this test it would be pulled
        // down from wherever it is now. Its dragging was already given back by the removal
        // handler.
        if (pet->parentVessel != this) return;
        pet->MoveAlong(Axis::y, MoveLocalY(pet, foot, kSlideSeconds)).OnComplete(this, [pet] {
            pet->SetCanDrag(true);
        });
    });
}

void AnimalHuaTiVessel::OutGoodsMove(Ref<Goods> pet) {
    // World space this time, unlike in SlideDown, because the pet is going to the floor. With the
    // top at {10, 5} the foot is {10, 1.79}, and the spot handed to ClearOf is {8.4, 1.19}.
    const Vec2 foot = Child(0)->Position().xy() + Vec2{0, -kDrop};
    pet->DropInGroundLine(MyGroundLine::ClearOf<Animal_Ctrl>(pet, foot + kOffTheFoot, kOffTheFoot.x));
    onVesselFull(pet->object);
}

void PetVes::Start() {
    onChildAdded.Add(this,
                     [](Ref<Goods> pet) { pet->Get<Animal_Ctrl>()->Ska->maskInteraction = MaskInteraction::Inside; });
    // The mask setting belongs to the pet's rig, not to the house, so it must be undone on leaving
    // or the pet would stay masked elsewhere.
    onChildRemoved.Add(this,
                       [](Ref<Goods> pet) { pet->Get<Animal_Ctrl>()->Ska->maskInteraction = MaskInteraction::None; });
}

bool PetToyVes::CanInVessel(Ref<Goods> inGoods) {
    return inGoods->Get<PetToy>() && Vessel::CanInVessel(inGoods);
}

void PetToyVes::Start() {
    onChildAdded.Add(this, [] { PlaySound(Sound::PetArea_11); });
}
