#pragma once

#include "interaction/vessels/water.h"

/// A warm spring. Whoever sits in it is wrapped in rising bubbles, which fade once they climb out, stop while they are
/// away in the tray and rise again when they come back.
class DD_SpringWaterVessel : public WaterVessel {
public:
    /// The bubbles.
    Template dragBubble;
    /// What is in the water, oldest first.
    std::vector<Ref<Goods>> inGoodsList;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void BackBan(Ref<Goods> chara) override;
    void BackScene(Ref<Goods> chara) override;

private:
    void ComeIn(Ref<Goods> item);
    void GoOut(Ref<Goods> item);
    void Bubble(Ref<Goods> chara);
};
