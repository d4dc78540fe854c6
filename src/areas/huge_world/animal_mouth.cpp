/*
 * Food dropped in is locked, drawn to the throat and, once there, swallowed with a sound and a
 * puff of smoke before it rebuilds itself.
 */
#include "areas/huge_world/animal_mouth.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared.h"
#include "engine/base/random.h"
#include "interaction/hit_sth.h"

REGISTER(HW_AnimalMouth);
REGISTER(HW_Cup);

void HW_AnimalMouth::Reset() {
    pointCount = 1;
    Mytitle = _MyTitleEnum::food;
}

// Its own landing, which tells of no landing: what goes in is eaten.
void HW_AnimalMouth::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    // Locked before it moves, so that it can't be pulled back out mid-gulp.
    inGoods->SetCanDrag(false);
    // The first child marks the throat, so its place among the children matters.
    const Ref<Object> throat = Child(0);
    HitSth::SortingGoods(this, throat->LocalPosition(), inGoods);
    inGoods->MoveLocalTo(throat->LocalPosition(), kGulpSeconds).OnComplete(this, [inGoods, throat] {
        PlaySound(Random::Coin() ? Sound::eatFood1 : Sound::eatFood2);
        GameObjectPool::Instance()->CreateObject(MyGlobal::Smoke_Food(), throat->Position());
        inGoods->RebuildAndInVessel();
    });
}
