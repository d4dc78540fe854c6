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
    /// On the floor it lies flat, under the feet of whoever stands on it; picked up, it hangs from the hand again.
    void DropInGroundLine(Vec2 rayOrigin) override;
    void MouseDown() override;

    virtual void ToHitVesselOnDrag();
    void SetClothes(const std::string& outfit);

private:
    Ref<::SetClothes> FindSlot() const;
    void Dress(Ref<::SetClothes> slot);
    /// Its collider fits its picture, and lying it is still a finger's width high.
    void FitCollider(float height);

    Ref<Object> hand_Tf;
};
