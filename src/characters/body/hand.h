#pragma once

#include "characters/body/body_part.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

/// An arm, "LArm" or "RArm", that turns at the shoulder and holds one item. An item with a child "HandPoint" is held
/// by that; any other by its middle.
class CharaHandVessel : public BodyPart {
public:
    /// Whether the arm lifts towards an item.
    bool canHold = true;
    bool isHold = false;
    /// It hangs from a rope, and takes nothing.
    bool isHang = true;

    void Describe(Fields& fields) override;
    void Reset() override { BecomePart(_MyTitleEnum::characters_hand, 1); }
    void Check(Problems& problems) const override;
    void Start() override;

    Ref<Object> HitPointTf() const override { return Find("HitArmPoint"); }
    bool CanInVessel(Ref<Goods> inGoods) override { return CanTake() && IsCoveredBy(inGoods->Bounds()); }
    /// Gives the item to this hand, or to the other if that is nearer.
    void PutInVessel(Ref<Goods> inGoods) override;
    using BodyPart::InVessel;
    /// A hand is no place to drop things into.
    void InVessel(Ref<Goods>, Vec3) override {}
    /// Takes hold. A large item shrinks to `inHandScale`; with `isInit`, nothing is animated.
    void InVessel(Ref<Goods> inGoods, float inHandScale, bool isInit);
    Ref<Goods> PutInSth(Ref<Goods> inGoods) override;
    /// What it holds can be taken only while it is on.
    void SetVesselCanUse(bool canUse) override;
    bool ReachOut() override;
    void StopReaching() override;

    /// Drops what it holds.
    void SetEmpty();
    /// The parent of the held item, at the palm.
    Ref<Object> HandStuffParent();
    const std::string& HandName() const { return Name(); }
    /// Free to swing.
    bool IsLoose() const { return !isHold && !isHang; }
    void TurnArm(float angle, float seconds);

private:
    bool IsLeft() const { return HandName() == "LArm"; }
    /// 1 for the right hand, -1 for the left.
    float Outwards() const { return IsLeft() ? -1 : 1; }
    bool CanTake() const { return !isHang && IsOpen(); }
    TweenSlot& ArmTween();
    void Raise();
    void Grip(Ref<Goods> goods, Ref<Object> gripPoint, float seconds);
    void PutDown(Ref<Goods> goods, SetFull how) const;

    Ref<Object> _handStuffParent;
    TweenSlot handStuffParent_ScaleTween, armTween_;
    bool reaching_ = false;
};
