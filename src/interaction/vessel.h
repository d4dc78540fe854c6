#pragma once

#include "interaction/goods.h"

/// What becomes of the item that a full target pushes out: it stays, falls to the floor, moves to `endPos`, or is
/// dropped afresh from where it is or from `endPos`.
NAMED_ENUM(SetFull, noMove, useGroundLine, useEndPos, toOtherBox, endPosOtherBox);
/// An item may land as far left and right as the outline reaches at the drop's height, or anywhere.
NAMED_ENUM(InVesselXType, nearby, limitInVessel);
/// The depth of an item that lands under a sorting group: see `HitSth::SortingGoods`.
NAMED_ENUM(InVesselZBaseType, baseThisZ, baseChild0Z, child0Z, posY);

/// The settings of a drop target.
class MyTitle : public Component {
public:
    static constexpr int kUnlimited = -1;

    _MyTitleEnum Mytitle = _MyTitleEnum::rock;
    int maxCount = kUnlimited;
    int itemCount = 0;
    /// So many of the first children are landing points: one is a spot, two a line, more an area. With none, items
    /// land on the target's own origin.
    int pointCount = 0;
    /// In a seat, how far the cushion lies below the landing point. Anything but a character rests on it.
    float cushionDepth = 0;
    /// `OutBounce` falls or hops, `Unset` does not move the item at all, and any other glides.
    Easing putInEase = OutBounce;
    SetFull howDoWenSetFull = SetFull::toOtherBox;
    /// In the world.
    Vec3 endPos;
    /// Keeps an item's whole width between the landing points.
    bool ObjInVessel = true;
    /// Refuses items much larger than its collider.
    bool limitWidth = false, limitHeight = false;
    /// Takes only what is let go inside it, not what falls from above.
    bool onlyInclude = false;
    InVesselZBaseType zBaseType = InVesselZBaseType::baseThisZ;
    InVesselXType getXType = InVesselXType::limitInVessel;
    /// When full, it pushes its oldest item out; otherwise it refuses the new one.
    bool canOverride = true;
    GoodsEvent onChildAdded, onChildRemoved;
    /// Raised with the item that was pushed out.
    TransformEvent onVesselFull;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

    /// In the world.
    std::vector<Vec2> LandingPoints() const;
};

/// Anything that a dragged item can be put into. Its items are its children, after the landing points.
class Vessel : public MyTitle {
public:
    /// An item has finished landing.
    GoodsEvent onChildAddedFin;
    /// The item last pushed out.
    Ref<Goods> MyLastGoods;

    void Describe(Fields& fields) override;

    virtual bool CanInVessel(Ref<Goods> inGoods);
    /// Takes an item and lands it, from where it is or from `dropPos`. To override one, add `using Vessel::InVessel`.
    virtual void InVessel(Ref<Goods> inGoods) { InVessel(inGoods, inGoods->object->Position()); }
    virtual void InVessel(Ref<Goods> inGoods, Vec3 dropPos);
    /// Takes an item without moving it.
    virtual void InVessel_Rebuild(Ref<Goods> inGoods);
    /// Counts and parents an item. Returns the one that had to make room, which has not been moved yet.
    virtual Ref<Goods> PutInSth(Ref<Goods> inGoods);
    /// Lands an item that has just been taken.
    virtual void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos);
    /// Where an item would land, in the target's own space.
    virtual Vec3 GetEndPosInVessel(Ref<Goods> inGoods, Vec3 dropPos);
    void GetOutVessel(Ref<Goods> outGoods);
    /// Sends an item that was pushed out on its way. A character that drops to the floor steps down beside the target,
    /// clear of the characters standing there, rather than behind whoever took its place.
    virtual void OutGoodsMove(Ref<Goods> lastTfGoods);
    /// What a character pushed out steps down clear of: the target's own area, or more for one that moves about in
    /// its place, as a swing's seat does. Without a collider, nothing.
    virtual std::optional<Rect> KeptClear() const;
    /// How far back on the floor it steps down: where it is, which the floor keeps within its own depth.
    virtual float StepDownY(Ref<Goods> chara) const { return chara->object->XY().y; }
    /// The oldest item.
    virtual Ref<Goods> GetLastGoods();
    /// Its items, oldest first.
    std::vector<Ref<Goods>> Contents() const;

    /// The characters who have gone to the tray from it and are still counted. Whatever needs such a place gets it.
    std::vector<Ref<Goods>> Absentees() const;
    bool KeepsPlaceFor(Ref<Goods> goods) const { return Contains(Absentees(), goods); }

    /// Forgets an item, or lets another take its place in the count. Neither moves anything or raises an event.
    void Uncount(Ref<Goods> goods);
    void Substitute(Ref<Goods> leaving, Ref<Goods> successor);

    /// Call it in every frame that an item hovers over the target; the two hooks tell when that starts and ends.
    void HitSth_Drag();
    virtual void InHitSth_Drag() {}
    virtual void RemoveHitSth_Drag() {}
    virtual void SetVesselCanUse(bool canUse);

    Ref<Collider> this_Coll2D() const;
    virtual bool IsBodyPart() const { return false; }
    /// Whether this is the head or a hand of a character who is drawn black.
    virtual bool IsOnSilhouette() const { return false; }

protected:
    /// Authoring defaults for a place that holds one item, on its first child.
    void UseSinglePlaceDefaults();

private:
    /// Where a character pushed out lands: on the floor beside the target, clear of the characters standing there.
    Vec2 BesideClearOfCharacters(Ref<Goods> chara) const;

    std::vector<Ref<Goods>> counted_;
    RoutineHandle hoverEnd_;
};
