#pragma once

#include "interaction/chara_vessel.h"

class Character;
class Character_Spine;

/// A target on a full-size figure: a character of any kind, or the mannequin.
class BodyPart : public CharaVessel {
public:
    /// Its owner, if that is an ordinary character; and if it is a special one.
    Ref<Character> Chara() const;
    Ref<Character_Spine> CharaSpine() const;

    bool IsOnSilhouette() const override;

protected:
    /// Authoring defaults.
    void BecomePart(_MyTitleEnum title, int capacity);
    /// Whether the item covers the hit point, or has its middle within this kind of part's reach of it.
    bool IsReachedBy(Ref<Goods> goods) const;
    /// Puts on what the template has placed under it, once those items have started.
    void WearAuthoredItems();
    /// Drops an item that was pushed off, at the figure's feet and `aside` nearer to the middle of the room.
    void DropBeside(Ref<Goods> goods, float aside, float rise = 0) const;
};

/// Marks where clothes must be brought. It takes no items itself.
class CharaBodyVessel : public BodyPart {
public:
    void Reset() override;
    /// Switches the clothes slot too.
    void SetVesselCanUse(bool canUse) override;
    Ref<Object> HitPointTf() const override { return Find("HitBodyPoint"); }
};

/// A figure in a room that is no character, but can be given things as one can.
class RenModel : public Component, public ICharaVesselPar {
public:
    const CharaVesselsByTitle& ChildCharaVesselDic() override;
    Ref<Object> This_Tran() const override { return object; }

private:
    CharaVesselsByTitle _childCharaVesselDic;
};

/// Keeps an item that comes off a figure from falling into the figure's own seat, if that is full.
void KeepOutOfFullSeat(Ref<Goods> goods, Ref<Object> figure);
/// The point `distance` from `from` towards x = 0.
Vec2 TowardsMiddle(Vec2 from, float distance);
