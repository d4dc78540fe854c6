#pragma once

#include "interaction/goods.h"

class SetClothes;

/// An outfit that nobody wears. Let go near a character, a stand or a hanger, it takes the place of what that wore.
class UndressedClothes : public Goods {
public:
    std::string clothesName;

    /// A pooled one in the shown room.
    static Ref<UndressedClothes> Make(const std::string& outfit, Vec3 position);

    void Describe(Fields& fields) override;
    void Reset() override;
    void InitAll() override;
    void OnDisable() override;
    void OnTouchDrag() override { ToHitVesselOnDrag(); }
    void ToHitAllVessel() override;

    virtual void ToHitVesselOnDrag();
    void SetClothes(const std::string& outfit);

private:
    Ref<::SetClothes> FindSlot() const;
    void Dress(Ref<::SetClothes> slot);

    Ref<Object> hand_Tf;
};
