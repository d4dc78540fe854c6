/*
 * Keeps a fire idling and flares it for goods that have finished landing in the vessel. Burn
 * starts the flare and shrinks the item away, and the rig's completion event brings Settle, which
 * puts clip, sparks and ChangeFire listeners back to quiet. Start must have found the rig before
 * either can run.
 */
#include "hospital/psychiatry/hearth.h"

#include "engine/particles/particles.h"
#include "engine/rig/rig.h"

REGISTER(FireplaceVessel);

void FireplaceVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(fireUAC, firePart, ChangeFire);
}

void FireplaceVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    // Check is const and cannot fill the field, so it repeats the lookup that Start does.
    const Ref<Rig> flames = fireUAC ? fireUAC : GetInChildren<Rig>(Hidden::Include);
    if (!flames) return problems.Add("needs a rig of flames below it");
    flames->RequireClips(problems, {std::string(kIdle), std::string(kFlare)});
}

void FireplaceVessel::Start() {
    if (!fireUAC) fireUAC = GetInChildren<Rig>(Hidden::Include);
    if (!firePart) {
        if (const Ref<Object> fire = Find("fire")) firePart = fire->Get<Particles>();
    }
    fireUAC->onComplete.Add(this, &FireplaceVessel::Settle);
    fireUAC->Play(kIdle);
    onChildAddedFin.Add(this, &FireplaceVessel::Burn);
}

void FireplaceVessel::Burn(Ref<Goods> item) {
    ChangeFire(true);
    if (firePart) firePart->rate = kFlaringSparks;
    fireUAC->Play(kFlare).Times(1).FadeIn(kFlareFadeIn);
    // The item is trashed only once it has shrunk to nothing, a second after the fire caught it.
    item->ScaleTo({}, kBurnSeconds).OnComplete(this, [item] { item->onInTrash(); });
}

void FireplaceVessel::Settle(const std::string& /*clip*/) {
    ChangeFire(false);
    if (firePart) firePart->rate = kQuietSparks;
    fireUAC->Play(kIdle);
}
