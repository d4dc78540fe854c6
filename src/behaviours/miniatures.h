#pragma once

#include "interaction/chara_vessel.h"
#include "interaction/food/food.h"
#include "interaction/vessels/mini_play.h"

/// A small seat.
class Chair_mini : public MiniPlayVessel {
public:
    /// How far below the point the feet of whoever sits there hang.
    float charaMoveDownY = 0.28f;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
};

/// Passes what is dropped on it on to another target of the set.
class EndToTargetMiniPlayVessel : public MiniPlayVessel {
public:
    Ref<Vessel> targetVessel;

    void Describe(Fields& fields) override;
    void Reset() override { putInEase = Easing::Unset; }
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
};

/// The mouth of a miniature figure.
class CharaMiniMouthVessel : public CharaVessel, public ICharaMouseVessel {
public:
    void Describe(Fields& fields) override;
    void Reset() override;
    bool CanInVessel(Ref<Goods> inGoods) override;
    void PutInVessel(Ref<Goods> inGoods) override;
    void EatFood(Ref<Goods> eatFood) override;

    bool CanEatFood(Ref<FoodTitle> food) const;
    /// Where the food disappears.
    Ref<Object> EffectPoint() const { return _effectPoint ? _effectPoint : object; }

private:
    Ref<Object> _effectPoint;
};

/// Makes an item a miniature: it cannot be dragged out of the room's play areas, and dropped on nothing it goes back.
template <class Item>
class Miniature : public Item {
public:
    /// The play area that it is held in; -1 until it has been in one.
    int p0Index = -1;
    Ref<Vessel> lastInVessel;

    void InitAll() override;
    void MouseDown() override;
    void SetPosition(Vec3 posW) override;
    void DropInGroundLine(Vec2 rayOrigin) override;
};
extern template class Miniature<Goods>;
extern template class Miniature<Food>;

/// A miniature figure, with a mouth among its children.
class Chara_mini : public Miniature<Goods>, public ICharaVesselPar, public IHaveMultVessel {
public:
    void Reset() override;
    Ref<Object> This_Tran() const override { return object; }
    const CharaVesselsByTitle& ChildCharaVesselDic() override;

private:
    CharaVesselsByTitle _childCharaVesselDic;
};

/// Food for miniature figures.
class Food_mini : public Miniature<Food> {
public:
    void Reset() override;
};
