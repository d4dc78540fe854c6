#pragma once

#include "characters/body/body_part.h"
#include "core/enums.h"

/// A head, which wears one item of each kind of headwear. Anything that is not headwear counts as a hat.
class CharaTouVessel : public BodyPart {
public:
    /// The kinds that are taken, and the worn items, oldest first.
    std::vector<TouShiType> wearTouShiType;
    std::vector<Ref<Goods>> hatGoodss;

    void Reset() override { BecomePart(_MyTitleEnum::characters_Tou, kUnlimited); }
    void Check(Problems& problems) const override;
    void Start() override;

    Ref<Object> HitPointTf() const override { return Find("HitTouPoint"); }
    /// Between the eyes: where glasses, masks and mouth pieces hang.
    Ref<Object> glassesPoint() const { return Child("GlassesPos"); }

    bool CanInVessel(Ref<Goods> inGoods) override;
    void PutInVessel(Ref<Goods> inGoods) override { InVessel(inGoods); }
    using BodyPart::InVessel;
    /// Pushes off whatever takes up the same kinds.
    void InVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    /// Gives an item the parent and draw order that it is worn with, and returns its local place there.
    Vec3 Seat(Ref<Goods> goods) const;

private:
    void React(Ref<Goods> goods, bool isMouthPiece) const;
    void Announce(Ref<Goods> goods, TouShiType kind) const;
    /// A wig tucks it away.
    void ShowOwnHair(bool shown) const;
    void PutSthInHead(Ref<Goods> inGoods);
    void PutSthOutHead(Ref<Goods> outGoods);
};

/// How anything shaped like a head, with a point between its eyes and one on its crown, wears an item: gives it the
/// parent and draw order that it is worn with, and returns its local place there.
Vec3 SeatOnHead(Ref<Goods> goods, Ref<Object> glassesPoint, Ref<Object> hitPoint);
