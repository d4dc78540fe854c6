#pragma once

#include "areas/mini_world/traffic.h"
#include "areas/mini_world/walker_maker.h"
#include "core/mono_singleton.h"

/// The miniature town: it comes alive when its room is shown and is cleared when the child leaves.
class MiniWorld : public MonoSingleton<MiniWorld> {
public:
    Ref<MW_RoadVessel> roadVessel;
    Ref<MW_CarCreate> carCreate;
    Ref<MW_MiniCharaSpawn> charaSpawn;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
};
