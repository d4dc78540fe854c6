/*
 * Seat events from the vessel meet in CharacterSitDown, which either runs the routine that sets
 * off the bags in turn, or stops it by name and puts each bag back to rest.
 */
#include "hospital/emergency/drip_chair.h"

#include "engine/graphics/sorting_group.h"
#include "engine/rig/rig.h"
#include "interaction/character_roles.h"
#include "interaction/vessels/seats.h"
#include "services/analytics/my_flurry.h"

REGISTER(Wk_DianDiChair);

void Wk_DianDiChair::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(diandi);
}

void Wk_DianDiChair::Reset() {
    Mytitle = _MyTitleEnum::chair;
    UseSinglePlaceDefaults();
}

void Wk_DianDiChair::Loaded() {
    if (!GetInParent<SortingGroup>()) object->Add<SortingGroup>();
}

void Wk_DianDiChair::Check(Problems& problems) const {
    Vessel::Check(problems);
    for (const Ref<Rig>& bag : diandi) {
        if (bag) bag->RequireClips(problems, {"shushui", "moren"});
    }
}

void Wk_DianDiChair::Start() {
    onChildAdded.Add(this, [this](Ref<Goods> goods) {
        MyFlurry::LogEvent("急诊输液的次数");
        CharacterSitDown(goods, true);
    });
    onChildRemoved.Add(this, [this](Ref<Goods> goods) { CharacterSitDown(goods, false); });
}

void Wk_DianDiChair::CharacterSitDown(Ref<Goods> inGoods, bool isSitDown) {
    if (!inGoods->Get<IChara>()) return;
    SetSeated(inGoods, isSitDown);
    if (isSitDown) {
        Run(ShuShui(), "ShuShui");
        return;
    }
    // Without this the routine would go on starting bags beside an empty chair. Bags start at 0,
    // 15 and 30 seconds, so for a patient who gets up at 20 the third must not start any more.
    StopRoutine("ShuShui");
    for (const Ref<Rig>& bag : diandi) bag->PlayOnce("moren");
}

Routine Wk_DianDiChair::ShuShui() {
    for (const Ref<Rig>& bag : diandi) {
        bag->PlayOnce("shushui");
        co_await Seconds(kBagSeconds);
    }
}
