/*
 * Ties particles and looped sounds to the time an item is held. HeldEffect listens to the touch
 * events of the TouchItem beside it and leaves the particles to Begin and End of its subclasses.
 * The brush is itself the touched item, so it adds its own listeners and looks for fur while it is
 * dragged.
 */
#include "behaviours/held_effects.h"

#include "core/sound/sounds/shared.h"
#include "engine/content/require_fields.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"

REGISTER(HeldEffect, .role = Role::Base);
REGISTER(DragPlayParticle);
REGISTER(DragPlayEffect);
REGISTER(Plush);
REGISTER(MaoShuaToy);

void HeldEffect::Describe(Fields& fields) {
    FIELDS(part, playSound);
}

void HeldEffect::Check(Problems& problems) const {
    REQUIRE_FIELDS(part);
    problems.RequireComponent<TouchItem>();
}

void HeldEffect::Start() {
    Get<TouchItem>()->MyOnTouchDown.Add(this, [this] {
        Begin();
        sourceItem = LoopSound(playSound);
    });
    Get<TouchItem>()->MyOnTouchUp.Add(this, [this] {
        sourceItem.Stop();
        End();
    });
}

void DragPlayEffect::Start() {
    // The rates set on the particles are kept here and zeroed, so nothing is emitted before the
    // first touch. Begin gives them back.
    playRateOverTime = std::exchange(part->rate, 0);
    playRateOverDistance = std::exchange(part->ratePerUnit, 0);
    HeldEffect::Start();
}

void DragPlayEffect::Begin() {
    part->rate = playRateOverTime;
    trail_ = After(NextFrame(), [this] { part->ratePerUnit = playRateOverDistance; });
}

void DragPlayEffect::End() {
    // A release within the frame that Begin waits would otherwise be followed by the delayed call,
    // which would turn the trail on again with nothing held.
    trail_.Stop();
    part->rate = part->ratePerUnit = 0;
}

void MaoShuaToy::Check(Problems& problems) const {
    Toys::Check(problems);
    problems.RequireChildren({"MaoFa", "hit_Coll2D"});
}

void MaoShuaToy::Start() {
    Toys::Start();
    effect = Child("MaoFa")->Get<Particles>();
    hit_Coll2D = Child("hit_Coll2D")->Get<Collider>();
    hit_Coll2D->SetEnabled(false);
    MyOnTouchDown.Add(this, [this] { hit_Coll2D->SetEnabled(true); });
    MyOnTouchUp.Add(this, [this] {
        hit_Coll2D->SetEnabled(false);
        effect->Stop();
        brushing_.Stop();
    });
}

void MaoShuaToy::OnTouchDrag() {
    Toys::OnTouchDrag();
    // Once fluff is falling, the ray is no longer cast and no second loop is started. Leaving the
    // fur does not stop it; letting go does.
    if (effect->IsEmitting()) return;
    for (const RayHit& hit : Physics::Raycast(hit_Coll2D->object->XY(), Physics::kDown)) {
        if (!hit.collider->Get<IFurry>()) continue;
        effect->Play();
        brushing_ = LoopSound(Sound::shuaYa);
        return;
    }
}
