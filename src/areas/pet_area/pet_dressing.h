#pragma once

#include "areas/pet_area/pet_clothes.h"

class Animal_Ctrl;

/// A place on a pet for one of its slots: a piece let go there is worn, and a second pushes the first off to the left.
/// The piece stays there, unseen, so that a finger on the pet where it is worn takes it off again.
class PetClothSlotVes : public Vessel {
public:
    /// How far to the left, and how fast, a piece goes that another has pushed off.
    static constexpr float kPushAside = 1.5f, kPushSeconds = 0.2f;

    bool CanInVessel(Ref<Goods> inGoods) override;
    void Start() override;
    void OutGoodsMove(Ref<Goods> lastTfGoods) override;

protected:
    explicit PetClothSlotVes(std::string_view slot) : slot_(slot) {}

private:
    void PutOn(Ref<Goods> piece);
    void TakeOff(Ref<Goods> piece);

    std::string_view slot_;
    Ref<Animal_Ctrl> pet_;
};

/// Where a pet wears its coat.
class PetBodyClothVes : public PetClothSlotVes {
public:
    PetBodyClothVes() : PetClothSlotVes(PetCloth::kBody) {}
};

/// Where a pet wears its hat.
class PetHeadClothVes : public PetClothSlotVes {
public:
    PetHeadClothVes() : PetClothSlotVes(PetCloth::kHead) {}
};

/// Where a pet wears its collar.
class PetQuanClothVes : public PetClothSlotVes {
public:
    PetQuanClothVes() : PetClothSlotVes(PetCloth::kCollar) {}
};
