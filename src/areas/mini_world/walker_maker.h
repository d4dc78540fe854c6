#pragma once

#include <vector>

#include "areas/mini_world/walker.h"

/// Makes the town's walkers where the houses let them out, and starts and stops those on the road with the room.
class MW_MiniCharaSpawn : public Component {
public:
    /// No more walkers than this stroll about the town at once: the longest out on the road makes way for a newcomer.
    static constexpr int kMaxCharas = 16;

    std::vector<Template> charaObjs;
    /// The corners of the area that walkers stroll in, in order.
    std::vector<Ref<Object>> range_Tfs;
    /// The rectangle that the points of the area are drawn from.
    Ref<Object> lRangePoint, rRangePoint;
    /// The walkers it made that are still out.
    std::vector<Ref<MW_Chara_mini>> createdCharas;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

    Vec3 GetNextPoint_World() const;
    /// A walker of any kind, standing at `pos`.
    Ref<MW_Chara_mini> CreateChara(Vec3 pos);
    /// The same, put on the road to walk as soon as it is set up.
    void CreateCharaAndInRoad(Vec3 pos);
    /// Gives a walker back to the pool.
    void DestroyChara(Ref<MW_Chara_mini> chara);
    /// The room is shown again: each walker standing on the road walks on.
    void StartMove();
    /// The room is left: each walker on the road stops where it is.
    void StopMove();

private:
    /// The walkers still out, without those that the pool has taken back.
    std::vector<Ref<MW_Chara_mini>> LiveCharas();
    /// Sends the longest out on the road on its way when the town is full.
    void MakeRoom();
};
