#pragma once

#include "characters/body/body_part.h"

class CastMember;
class FoodTitle;

/// A character's mouth. It decides what is eaten, and chews, smiles or frowns over it. Nothing stays in it.
class CharaMouthVessel : public BodyPart, public ICharaMouseVessel {
public:
    void Describe(Fields& fields) override;
    void Reset() override { BecomePart(_MyTitleEnum::character_Mouth, kUnlimited); }
    void Check(Problems& problems) const override;

    bool CanEatFood(Ref<FoodTitle> foodTitle) const;
    bool CanInVessel(Ref<Goods> inGoods) override;
    /// Swallows a food that was dropped on it.
    void PutInVessel(Ref<Goods> inGoods) override;
    /// A bite or a sip; the item stays with whoever holds it.
    void EatFood(Ref<Goods> eatFood) override;
    /// Tells the pharmacy's order board, if there is one, that this character has drunk a potion.
    void EatPotionCheck(Ref<Goods> eatPotion) const;
    /// Its one listener hears of each item when the chewing and the smile are over.
    void SetEatCompleteCallback(CallBack<Ref<Goods>> callBack) { callback = std::move(callBack); }

    /// Where food flies to.
    Ref<Object> EffectPoint() const { return _effectPoint ? _effectPoint : object; }

private:
    void Chew(Ref<CastMember> eater, Ref<Goods> food);
    /// A lab drink shows its colour's effect, or the muddy one makes the drinker sick.
    void TasteColour(Ref<CastMember> drinker, int colourId);
    void Puff() const;

    Ref<Object> _effectPoint;
    CallBack<Ref<Goods>> callback;
};
