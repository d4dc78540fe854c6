#pragma once

#include "interaction/vessel.h"

class Rig;

/// The emergency's drip chair: a seat for one beside a row of drip bags, which start dripping one after another
/// while a patient sits there, and all rest again when the patient gets up.
class Wk_DianDiChair : public Vessel {
public:
    static constexpr float kBagSeconds = 15;

    /// The bags, in the order that they start.
    std::vector<Ref<Rig>> diandi;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Loaded() override;
    void Check(Problems& problems) const override;
    void Start() override;

    virtual void CharacterSitDown(Ref<Goods> inGoods, bool isSitDown);

private:
    Routine ShuShui();
};
