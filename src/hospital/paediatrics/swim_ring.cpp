/*
 * Lets a released ring come to a baby instead of waiting for one to be dropped in. LetGo looks for
 * a baby under the ring, moves the ring onto it and schedules SlipOn, which frees the baby from
 * its holder and calls HitVessel on it. The handlers added in Start then hide the baby's clothes
 * on entry and show them again on removal.
 */
#include "hospital/paediatrics/swim_ring.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/specialists.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "hospital/obstetrics/baby.h"
#include "interaction/touch_item.h"
#include "services/analytics/my_flurry.h"

REGISTER(Er_YouYongQuan);

namespace {

constexpr std::string_view kClothes = "ClothVessel";

}  // namespace

void Er_YouYongQuan::Check(Problems& problems) const {
    Vessel::Check(problems);
    problems.RequireComponent<TouchItem>();
}

void Er_YouYongQuan::Start() {
    Vessel::Start();
    Get<TouchItem>()->MyOnTouchUp.Add(this, &Er_YouYongQuan::LetGo);
    onChildAdded.Add(this, [this](Ref<Goods> baby) {
        MyFlurry::LogEvent("妇产科给宝宝换泳圈的次数");
        ShowClothes(baby, false);
        PlaySound(Sound::babyYongQuan);
        Spawn(MyGlobal::BabySmoke_Effect(), object->Position(), object);
    });
    onChildRemoved.Add(this, [](Ref<Goods> baby) { ShowClothes(baby, true); });
}

void Er_YouYongQuan::LetGo() {
    for (const Ref<Collider>& hit : Physics::AtPoint(object->XY())) {
        const Ref<CharaBaoBao> baby = hit->Get<CharaBaoBao>();
        if (!baby || baby->parentVessel == this) continue;
        object->SetXY(baby->object->XY());
        // The baby may be gone once the 0.4 seconds are over, so SlipOn tests it again before use.
        After(kSlipOnSeconds, [this, baby] { SlipOn(baby); });
        return;
    }
}

void Er_YouYongQuan::SlipOn(Ref<Goods> baby) {
    if (!baby) return;
    if (const Ref<Vessel> holder = baby->parentVessel) {
        // The holder stays out of use while its baby is taken out and it is moved aside. HitVessel
        // comes last, when the baby has left it.
        holder->SetVesselCanUse(false);
        baby->OutVessel(true);
        // A cot or another ring makes way; a hand or any other part of a character stays where it is.
        if (!holder->IsBodyPart()) holder->object->SetX(holder->object->XY().x - kPushAside);
        holder->SetVesselCanUse(true);
    }
    baby->HitVessel();
}

void Er_YouYongQuan::ShowClothes(Ref<Goods> baby, bool shown) {
    SetActive(baby->object->Child(kClothes), shown);
}
