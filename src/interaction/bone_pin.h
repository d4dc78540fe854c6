#pragma once

#include "engine/engine.h"
#include "engine/rig/rig.h"

/// Keeps its object at the distance from a bone of a rig that it started at.
class FitDBBonePos : public Component {
public:
    Ref<Rig> UAC;
    std::string boneName;

    void Describe(Fields& fields) override { FIELDS(UAC, boneName); }
    void Check(Problems& problems) const override;
    void Start() override { offset = object->XY() - UAC->BonePosition(boneName); }
    void LateUpdate() override { object->SetXY(UAC->BonePosition(boneName) + offset); }

private:
    Vec2 offset;
};
