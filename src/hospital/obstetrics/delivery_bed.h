#pragma once

#include "interaction/vessel.h"

class Rig;

/// The delivery bed: a character in a pregnant outfit who is laid in it gives birth to a baby, which grows into view
/// above the bed. The drip and the monitor beside it come alive while someone lies there.
class ErKeBedVessel : public Vessel {
public:
    static constexpr float kBirthDelaySeconds = 1;
    static constexpr float kGrowSeconds = 1;
    /// Where a newborn appears, from the bed's origin.
    static constexpr Vec2 kBirthPlace{1.1f, 3};

    Ref<Rig> DianDi, ShowScreen;
    /// Its children are the babies that may be born; each is a `CharaBaoBao`.
    Ref<Object> BaoBaoObj;
    /// The outfits that make a mother, keys of the clothes table.
    const std::vector<std::string> YunFuZhuang{"Erc1", "Ek2", "Erkeyi1", "Erkeyi2", "Erkeyi3", "Erkeyi4"};

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

    void IsYunFu(Ref<Goods> inGoods);

private:
    void LieDown(Ref<Goods> inGoods);
    void GetUp(Ref<Goods> outGoods);
    void GiveBirth(Ref<Goods> mother);

    Ref<Object> z_Particle;
};
