/*
 * A slot's place turns a garment's coming and going into a change on the pet's rig: PutOn hides
 * the loose piece and has the pet draw it, and TakeOff does the reverse. Both hang on the vessel's
 * child events.
 */
#include "areas/pet_area/pet_dressing.h"

#include "areas/pet_area/pets.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/areas.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/tween/local_axis_moves.h"

REGISTER(PetBodyClothVes);
REGISTER(PetHeadClothVes);
REGISTER(PetQuanClothVes);

bool PetClothSlotVes::CanInVessel(Ref<Goods> inGoods) {
    const Ref<PetCloth> cloth = inGoods->Get<PetCloth>();
    // PutOn and TakeOff use PetCloth untested, which holds because goods without one are refused
    // here.
    return cloth && cloth->slotName == slot_ && Vessel::CanInVessel(inGoods);
}

void PetClothSlotVes::Start() {
    pet_ = GetInParent<Animal_Ctrl>();
    onChildAdded.Add(this, &PetClothSlotVes::PutOn);
    onChildRemoved.Add(this, &PetClothSlotVes::TakeOff);
}

void PetClothSlotVes::PutOn(Ref<Goods> piece) {
    const Ref<PetCloth> cloth = piece->Get<PetCloth>();
    pet_->ChangeCloth(cloth->slotName, cloth->attName);
    piece->Get<SpriteRenderer>()->SetEnabled(false);
}

void PetClothSlotVes::TakeOff(Ref<Goods> piece) {
    pet_->ChangeYiFuSlot(piece->Get<PetCloth>()->slotName, Color::Clear());
    piece->Get<SpriteRenderer>()->SetEnabled(true);
}

void PetClothSlotVes::OutGoodsMove(Ref<Goods> lastTfGoods) {
    // The step is in local space: a piece at x 0 goes to -1.5. HitVessel waits until that move is
    // complete.
    const float aside = lastTfGoods->object->LocalPosition().x - kPushAside;
    lastTfGoods->MoveAlong(Axis::x, MoveLocalX(lastTfGoods, aside, kPushSeconds)).OnComplete(this, [lastTfGoods] {
        lastTfGoods->HitVessel();
    });
}

void Animal_Ctrl::ChangeCloth(std::string_view slotName, std::string_view attName) {
    PlaySound(Sound::PetArea_6);
    // TakeOff leaves the slot's colour clear, so without white the new picture would stay
    // invisible.
    ChangeYiFuSlot(slotName, Color::White());
    Ska->SetSlotPicture(slotName, Sprite::Find(wardrobe, attName));
}
