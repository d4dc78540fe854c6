#include "areas/mini_world/walker_maker.h"

#include <algorithm>

#include "areas/mini_world/mini_world.h"
#include "core/game_object_pool.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "interaction/touch_frame.h"

REGISTER(MW_MiniCharaSpawn);

void MW_MiniCharaSpawn::Describe(Fields& fields) {
    FIELDS(charaObjs, range_Tfs, lRangePoint, rRangePoint);
}

void MW_MiniCharaSpawn::Check(Problems& problems) const {
    REQUIRE_FIELDS(charaObjs, range_Tfs, lRangePoint, rRangePoint);
    if (range_Tfs.size() < 3) problems.Add("range_Tfs needs three corners or more");
}

Vec3 MW_MiniCharaSpawn::GetNextPoint_World() const {
    return PointInArea(range_Tfs, lRangePoint, rRangePoint);
}

Ref<MW_Chara_mini> MW_MiniCharaSpawn::CreateChara(Vec3 pos) {
    MakeRoom();
    const Template& source = charaObjs[Random::Int(0, int(charaObjs.size()))];
    const Ref<MW_Chara_mini> chara =
        GameObjectPool::Instance()->CreateObject(source, pos, object)->Get<MW_Chara_mini>();
    std::erase(createdCharas, chara);  // one handed out again by the pool is listed once
    createdCharas.push_back(chara);
    return chara;
}

void MW_MiniCharaSpawn::CreateCharaAndInRoad(Vec3 pos) {
    const Ref<MW_Chara_mini> chara = CreateChara(pos);
    chara->After(Until([chara] { return chara->isInit; }),
                 [chara] { MiniWorld::Instance()->roadVessel->JustPutInThis(chara); });
}

void MW_MiniCharaSpawn::DestroyChara(Ref<MW_Chara_mini> chara) {
    chara->object->SetActive(false);
    chara->StopWalk();
    std::erase(createdCharas, chara);
}

std::vector<Ref<MW_Chara_mini>> MW_MiniCharaSpawn::LiveCharas() {
    // One that the pool has taken back, or that is gone, is no longer out.
    std::erase_if(createdCharas, [](const Ref<MW_Chara_mini>& chara) { return !chara || !chara->object->IsActive(); });
    return createdCharas;
}

// A child who keeps tapping the houses fills the town with a crowd that hides the houses and the cars: walkers already
// on their way out do not count, and the oldest of the others on the road sets off out of the room.
void MW_MiniCharaSpawn::MakeRoom() {
    const std::vector<Ref<MW_Chara_mini>> out = LiveCharas();
    const auto staying = [](const Ref<MW_Chara_mini>& chara) { return !chara->IsLeaving(); };
    if (std::ranges::count_if(out, staying) < kMaxCharas) return;
    const Ref<Object> road = MiniWorld::Instance()->roadVessel->object;
    const auto oldest = std::ranges::find_if(
        out, [&](const Ref<MW_Chara_mini>& chara) { return staying(chara) && chara->object->Parent() == road; });
    if (oldest != out.end()) (*oldest)->Leave();
}

void MW_MiniCharaSpawn::StartMove() {
    const Ref<Object> road = MiniWorld::Instance()->roadVessel->object;
    for (const Ref<MW_Chara_mini>& chara : LiveCharas()) {
        if (chara->object->Parent() == road) chara->Walk();
    }
}

void MW_MiniCharaSpawn::StopMove() {
    const Ref<Object> road = MiniWorld::Instance()->roadVessel->object;
    for (const Ref<MW_Chara_mini>& chara : LiveCharas()) {
        if (!chara->object->IsUnder(road)) continue;
        TouchFrame::Instance()->RemoveTouchItem_Up(chara);
        chara->StopWalk();
    }
}
