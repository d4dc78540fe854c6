#include "interaction/chara_vessel.h"

#include "core/app/dont_destory.h"

REGISTER(CharaVessel, .role = Role::Base);
REGISTER(CantEatTitle);

void CharaVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(canHitVessel);
}

void CharaVessel::Register() {
    AddOnce(DontDestory::AllCharaVesselDic()[Mytitle], Ref(this));
}

bool CharaVessel::IsCoveredBy(const Rect& bounds) const {
    // Some children aim with the item, and some with the finger: that is 0.3 below the item, and may miss by as much.
    constexpr Vec2 kDownToFinger{0, 0.6f};
    return Rect{bounds.min - kDownToFinger, bounds.max}.Contains(HitPointTf()->XY());
}

CharaVesselsByTitle CharaVessel::GroupByTitle(const std::vector<Ref<Object>>& objects) {
    CharaVesselsByTitle parts;
    for (const Ref<Object>& object : objects) {
        if (const auto part = object->Get<CharaVessel>()) parts[part->Mytitle].push_back(part);
    }
    return parts;
}
