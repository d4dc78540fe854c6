/*
 * Defines small props: toys and food with extra authored figures, a toy that refills a counter
 * when thrown away, a toy that picks its drop target with a downward ray, and a game that is
 * rebuilt when its room loads.
 */
#include "behaviours/small_toys.h"

#include "core/my_const.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"
#include "engine/content/require_fields.h"
#include "engine/physics/physics.h"
#include "interaction/vessel.h"

REGISTER(ToysScale);
REGISTER(FoodScale);
REGISTER(ToysJiaZhi);
REGISTER(JianJiaoChicken);
REGISTER(Toy_CustomOriginPoint);
REGISTER(BR_hand, .role = Role::AuthoringAid);
REGISTER(LittleGame);

namespace {

constexpr int kFullChickenStock = 20;
constexpr float kTouching = 0.01f;

}  // namespace

void ToysScale::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(ToyScale);
}

void FoodScale::Describe(Fields& fields) {
    Food::Describe(fields);
    FIELDS(ToyScale);
}

void ToysJiaZhi::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(InitLeftScaleX, InitPutRotationZ);
}

void JianJiaoChicken::Start() {
    Toys::Start();
    onInTrash.Add(this, [] {
        int& stock = MyConst::Get().ChickenCount;
        // With 19 in stock a chicken thrown away makes it 20; from 20 on the count stays as it is.
        if (stock < kFullChickenStock) ++stock;
    });
}

void Toy_CustomOriginPoint::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(specialVesselType);
}

void Toy_CustomOriginPoint::Loaded() {
    // HitVessel reads this child's position without a test, so one is created when the template
    // has none.
    if (!Find("originPoint")) Object::Create("originPoint", object);
}

void Toy_CustomOriginPoint::Start() {
    Toys::Start();
    originPoint = Find("originPoint");
}

void Toy_CustomOriginPoint::HitVessel() {
    const Vec2 origin = MyGlobal::Instance()->Fit_InScene(this, Find("originPoint")->Position());
    for (const RayHit& hit : Physics::Raycast(origin, Physics::kDown)) {
        const Ref<Vessel> target = hit.collider->Get<Vessel>();
        if (!target || target->Mytitle != specialVesselType || !target->IsEnabled()) continue;
        // The ray has to meet the target almost at once, nearer than 0.01. One further down, one
        // listed in `wasInVessels` or one that refuses the toy is passed over, and the ordinary
        // search below takes its turn.
        if (hit.distance < kTouching && !Contains(wasInVessels, hit.collider) && target->CanInVessel(this)) {
            return target->InVessel(this);
        }
    }
    Toys::HitVessel();
}

void LittleGame::Describe(Fields& fields) {
    FIELDS(game_Obj, thisSceneType);
}

void LittleGame::Check(Problems& problems) const {
    REQUIRE_FIELDS(game_Obj);
}

void LittleGame::Awake() {
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType room) {
        // The old copy goes whichever room has loaded, so a return to this room starts a new game
        // and copies do not pile up.
        if (go) go->Destroy();
        if (room == thisSceneType) go = Instantiate(game_Obj, object);
    });
}
