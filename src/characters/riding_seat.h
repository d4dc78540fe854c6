#pragma once

#include "interaction/character_roles.h"
#include "interaction/vessels/seats.h"

/// A seat that is ridden astride, so that the rider's far leg is out of sight.
class Chair_RideHorse : public Chair, public ICharaVessel_LoadScene {
public:
    std::string hideLegName = "LLeg";

    void Describe(Fields& fields) override;
    void Start() override;
    void BackBan(Ref<Goods> chara) override { ShowFarLeg(chara, true); }
    void BackScene(Ref<Goods> chara) override { ShowFarLeg(chara, false); }

private:
    void ShowFarLeg(Ref<Goods> rider, bool shown) const;
};
