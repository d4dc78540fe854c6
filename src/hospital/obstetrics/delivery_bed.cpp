/*
 * Puts a patient to sleep in the bed and starts the screen and the drip; GetUp reverses all three.
 * LieDown also passes the patient to IsYunFu, which schedules GiveBirth if the outfit is one of
 * those in YunFuZhuang. From then until the newborn has grown, the mother's collider is off.
 */
#include "hospital/obstetrics/delivery_bed.h"

#include "characters/character.h"
#include "characters/dressing/clothes_slot.h"
#include "core/game_object_pool.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/grow_and_shrink.h"
#include "interaction/room_root.h"
#include "interaction/vessels/seats.h"
#include "services/analytics/my_flurry.h"

REGISTER(ErKeBedVessel);

namespace {

/// A newborn floats just in front of the bed and its mother.
constexpr float kInFrontOfBed = 0.5f;

}  // namespace

void ErKeBedVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(DianDi, ShowScreen, BaoBaoObj);
}

void ErKeBedVessel::Reset() {
    Mytitle = _MyTitleEnum::justCharacter;
    onlyInclude = true;
    pointCount = 1;
    maxCount = 1;
}

void ErKeBedVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(DianDi, ShowScreen, BaoBaoObj);
    // GiveBirth picks a child by an index from 0 to ChildCount - 1: with three models 0, 1 or 2,
    // with none no valid index at all.
    if (BaoBaoObj) problems.Require(BaoBaoObj->ChildCount() > 0, "needs a baby to be born");
    if (DianDi) DianDi->RequireClips(problems, {"liu", "moren"});
    if (ShowScreen) ShowScreen->RequireClips(problems, {"dong", "moren"});
}

void ErKeBedVessel::Start() {
    Vessel::Start();
    z_Particle = Find("Z_Particle");
    onChildAdded.Add(this, &ErKeBedVessel::LieDown);
    onChildRemoved.Add(this, &ErKeBedVessel::GetUp);
}

void ErKeBedVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    LayInBed(this, inGoods);
}

void ErKeBedVessel::LieDown(Ref<Goods> inGoods) {
    const Ref<Character> character = inGoods.As<Character>();
    // GetUp makes the same test, so goods that are no Character change nothing on the way in or
    // out.
    if (!character) return;
    SetActive(z_Particle, true);
    character->SetAsleep(true);
    ShowScreen->Loop("dong");
    IsYunFu(inGoods);
    DianDi->PlayOnce("liu");
}

void ErKeBedVessel::GetUp(Ref<Goods> outGoods) {
    const Ref<Character> character = outGoods.As<Character>();
    if (!character) return;
    SetActive(z_Particle, false);
    character->SetAsleep(false);
    ShowScreen->Loop("moren");
    DianDi->PlayOnce("moren");
}

void ErKeBedVessel::IsYunFu(Ref<Goods> inGoods) {
    const Ref<Character> mother = inGoods.As<Character>();
    if (!mother || !Contains(YunFuZhuang, mother->setClothes->clothesName)) return;
    MyFlurry::LogEvent("妇产科生宝宝次数");
    // Keeps the mother from being picked up during the delay and the growing. In this class only
    // the completion callback in GiveBirth turns the collider on again, so a change that ends a
    // birth early must do that too.
    mother->this_Coll2D()->SetEnabled(false);
    After(kBirthDelaySeconds, [this, mother] { GiveBirth(mother); });
}

void ErKeBedVessel::GiveBirth(Ref<Goods> mother) {
    // The newborn lies in the room, not in the bed: the bed holds its mother alone, so that whoever is laid in next
    // takes her place and the baby stays where it is.
    const Ref<Object> model = BaoBaoObj->Child(Random::Int(0, BaoBaoObj->ChildCount()));
    const Ref<Object> baby =
        GameObjectPool::Instance()->CreateObject(model, {}, GetInParent<ScenePlayItem>()->GroundPar());
    // Babies born from the same model share its name, so the name does not tell them apart.
    baby->name = model->name;
    // A smaller z is nearer to the viewer: a bed at z 2 gets its baby at z 1.5.
    baby->SetPosition({object->XY() + kBirthPlace, object->Position().z - kInFrontOfBed});
    // Starts at nothing, so the baby is not seen at full size before it grows.
    baby->SetLocalScale(Vec3());
    GrowIn(baby, kGrowSeconds).OnComplete(this, [mother] {
        if (mother) mother->this_Coll2D()->SetEnabled(true);
    });
}
