/*
 * Each drag of a toy casts a ray straight down and makes the pets it hits react. The wand casts
 * from its tip and picks the reaction by kind of animal; the plain toy casts from its own
 * position.
 */
#include "areas/pet_area/pet_toys.h"

#include "areas/pet_area/pets.h"
#include "engine/physics/physics.h"
#include "engine/rig/rig.h"

REGISTER(DouMaoBang);
REGISTER(PetToy);

namespace {

/// Every pet straight below `point`, nearest first.
template <class React>
void ForPetsBelow(Vec2 point, React react) {
    // The loop goes through all the hits, so a collider in between does not shield a pet further
    // down.
    for (const RayHit& hit : Physics::Raycast(point, Physics::kDown)) {
        if (const Ref<Animal_Ctrl> pet = hit.collider->Get<Animal_Ctrl>()) react(*pet);
    }
}

}  // namespace

void DouMaoBang::Check(Problems& problems) const {
    Toys::Check(problems);
    problems.RequireChildren({"RayPoint"});
    if (const Ref<Rig> rig = object->GetInChildren<Rig>(Hidden::Include)) {
        rig->RequireClips(problems, {"dian", "moren"});
    } else {
        problems.Add("needs a rig");
    }
}

void DouMaoBang::Start() {
    Toys::Start();
    rig_ = object->GetInChildren<Rig>(Hidden::Include);
    rayPoint_ = Child("RayPoint");
    MyOnTouchDown.Add(this, [this] { rig_->Loop("dian"); });
    MyOnTouchUp.Add(this, [this] { rig_->Loop("moren"); });
}

void DouMaoBang::OnTouchDrag() {
    Toys::OnTouchDrag();
    // This runs at every drag, yet a pet ignores a repeat while its flag for that reaction is set,
    // so the clip is not restarted each time.
    ForPetsBelow(rayPoint_->XY(), [](Animal_Ctrl& pet) {
        if (pet.animalType == AnimalType::Mao) {
            pet.DouMao();
        } else {
            pet.Animal_Happy();
        }
    });
}

void PetToy::OnTouchDrag() {
    Toys::OnTouchDrag();
    ForPetsBelow(object->XY(), [](Animal_Ctrl& pet) { pet.Animal_Happy(); });
}
