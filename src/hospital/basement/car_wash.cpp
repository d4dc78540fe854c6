/*
 * Handles the things used around washing the car: a driver's seat, keys that sound when dropped,
 * and a sponge. The sponge starts its sound and bubbles on touch, rubs at the dirt on each drag
 * move, and stops both on release. Its TotalFade carries over from one touch to the next, so dirt
 * can be rubbed away in several goes.
 */
#include "hospital/basement/car_wash.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/hospital.h"
#include "engine/physics/physics.h"
#include "engine/tween/colours.h"

REGISTER(JiaShiChair);
REGISTER(YaoShiGua);
REGISTER(HaiMian);

void JiaShiChair::Describe(Fields& fields) {
    Chair::Describe(fields);
    FIELDS(Safe);
}

void JiaShiChair::Start() {
    Chair::Start();
    // Safe appears once the sitter has settled, but goes as soon as they leave.
    onChildAddedFin.Add(this, [this](Ref<Goods>) { SetActive(Safe, true); });
    onChildRemoved.Add(this, [this](Ref<Goods>) { SetActive(Safe, false); });
}

void YaoShiGua::HitVessel() {
    Toys::HitVessel();
    PlaySound(Sound::yaoshiDrop);
}

void HaiMian::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(bubble, TotalFade, isCreate);
}

void HaiMian::Awake() {
    Toys::Awake();
    // A bubble set in the fields wins; the child is only the fallback.
    if (!bubble) bubble = Child("Bubble");
}

void HaiMian::MouseDown() {
    Toys::MouseDown();
    sourceItem = PlaySound(Sound::xichePaoPao);
    SetActive(bubble, true);
}

void HaiMian::MouseUp() {
    sourceItem.Stop();
    SetActive(bubble, false);
    Toys::MouseUp();
}

void HaiMian::DragMove() {
    Toys::DragMove();
    Ref<SpriteRenderer> dirt;
    for (const RayHit& hit : Physics::Raycast(object->XY(), Physics::kDown)) {
        if (hit.distance > kRayLength) break;
        // Other colliders in reach are passed over, so one lying on top does not shield the dirt.
        if (hit.collider->object->name == "WuZi") {
            dirt = hit.collider->Get<SpriteRenderer>();
            break;
        }
    }
    if (!dirt) return;
    // The count drops per drag move, not per second, and belongs to the sponge, so every patch of
    // dirt it touches shares it.
    TotalFade -= kRubPerFrame;
    if (TotalFade < 0) {
        TotalFade = 0;
        // The star appears when the count first falls below zero; landing exactly on zero waits
        // for one more rub. The flag stays set, so further rubbing brings no second star.
        if (!std::exchange(isCreate, true))
            Spawn(MyGlobal::UnlockStarEffect(), object->Position(), MyGlobal::Instance()->ActiveScene_Tf());
    }
    Fade(dirt, TotalFade, kRubPerFrame);
}
