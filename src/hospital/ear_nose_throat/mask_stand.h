#pragma once

#include "interaction/vessel.h"

/// A head on a stand that face masks hang on as they would on a patient: a second one of a kind takes the first one's
/// place.
class YiJiaTouShiVessel : public Vessel {
public:
    /// The only headwear that it takes.
    static constexpr std::string_view kHangsHere = "Mz_1";

    void Reset() override;
    void Check(Problems& problems) const override;

    bool CanInVessel(Ref<Goods> inGoods) override;
    Ref<Goods> PutInSth(Ref<Goods> inGoods) override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

private:
    /// The latest item that the newcomer would replace.
    Ref<Goods> SameKind(Ref<Goods> inGoods) const;
};
