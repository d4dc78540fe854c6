#pragma once

#include "interaction/touch_item.h"

class SetClothes;
class UndressedClothes;

/// Shows an outfit, and puts a loose piece of it on the finger that touches it.
class ClothesHolder : public TouchItem {
public:
    Ref<SetClothes> Setclothes() const;

    void Check(Problems& problems) const override;
    void Awake() override;

protected:
    /// The piece is about to be handed over, and has been.
    virtual void OnTaking() {}
    virtual void OnTaken() {}

private:
    Routine HandOut();
};

/// An outfit on a hanger, of which there is always another.
class WardrobeClothes : public ClothesHolder {
public:
    /// It has been given another outfit.
    Event<std::string> onChangeClose;

    void Awake() override;
};

/// A stand in the shape of a character. A touch leaves it bare.
class WardrobeClothes_CharacterLike : public ClothesHolder {
public:
    /// With the new outfit, or with no name when it has been taken off.
    Event<std::string> onChangeClothes;

    void Reset() override { canMove = true; }
    void Awake() override;
    void DragMove() override {}
    /// Whether it can be touched and dressed.
    void SetCanDrag(bool canDrag) override;

protected:
    void OnTaking() override;
    void OnTaken() override { onChangeClothes(""); }
};
