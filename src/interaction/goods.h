#pragma once

#include <optional>

#include "engine/graphics/look.h"
#include "engine/tween/tween.h"
#include "interaction/categories.h"
#include "interaction/touch_item.h"

class Goods;
class Vessel;

using GoodsEvent = Event<Ref<Goods>>;
using VesselEvent = Event<Ref<Vessel>>;
using TransformEvent = Event<Ref<Object>>;

/// A respawned item settles on its start point, lands in its start target, or is dropped afresh from its start point.
NAMED_ENUM(RebuildToVesselEnum, startPoint, startParVessel, reHitVessel);

/// Anything that the child can pick up and drop: it leaves its target for the finger, and on release goes to a
/// character, into a drop target or onto the floor.
class Goods : public TouchItem {
public:
    /// The categories of target that it goes into; where several overlap, the later wins.
    std::vector<_MyTitleEnum> hitTitles;
    /// The body parts that it goes to, tried in order.
    std::vector<_MyTitleEnum> hitCharaTitles = {_MyTitleEnum::characters_hand, _MyTitleEnum::characters_Tou};
    /// Grows back at its start once it is used up; otherwise it returns to the pool.
    bool canRebuild = false;
    bool canInTrash = false;
    /// False leaves it wherever it is let go.
    bool isUpHitAllVessel = true;
    /// Enters the target that it is placed under, or else drops, one frame after its start.
    bool startInVessel = false;
    RebuildToVesselEnum reToVesselType = RebuildToVesselEnum::startPoint;

    /// Raising it uses the item up.
    Event<> onInTrash;
    Event<> onRebuildStart, onRebuildFin;
    /// It hits the ground at the end of a fall.
    Event<> OnFallDown;
    VesselEvent onInVessel, onOutVessel;

    bool isInit = false;
    Ref<Vessel> parentVessel;
    /// The targets that it has been in since it was picked up, which a drop passes over.
    std::vector<Ref<Collider>> wasInVessels;
    /// The water that it lies in, if any.
    std::optional<WaterLine> mpb;
    /// A character's place in the tray.
    Vec2 endPos;
    Tween moveY_Tween, moveX_Tween, move_Tween, rotateTween, scaleTween;

    /// What a respawn returns to. `startScale` is recorded only while it is zero.
    Ref<Object> startParent;
    Vec3 startPosL, startScale;
    float startRotate = 0;
    int startSortingOrder = 0;

    void Describe(Fields& fields) override;
    void Reset() override { canMove = true; }
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;

    /// The draw order of its sorting group, or else of its picture.
    virtual int ThisSortingOrder() const;
    virtual void SetThisSortingOrder(int order);

    virtual void InitAll();
    virtual void InitHitVessel();
    /// The pick-up, and the release.
    virtual void MouseDown();
    virtual void MouseUp();
    /// Offers it to the characters under it, then drops it.
    virtual void ToHitAllVessel();
    /// Drops it into the best target at or below its place, or else onto the floor.
    virtual void HitVessel() { HitVessel(object->XY()); }
    virtual void HitVessel(Vec2 rayOrigin);
    virtual void DropInGroundLine(Vec2 rayOrigin);
    virtual void OutVessel(bool clearWasVessel);
    virtual void OutVesselAnim();
    /// The respawn, and its first step: back to how it started.
    virtual void RebuildAndInVessel();
    virtual void RebuildReset();

    bool Accepts(_MyTitleEnum title) const { return Contains(hitTitles, title); }
    void KillTweens();
    /// Stops the three tweens that move it.
    void KillMoves();
    /// Each replaces the tween of its kind.
    Tween ScaleTo(Vec3 scale, float seconds);
    Tween TurnTo(float worldAngle, float seconds);
    Tween TurnLocalTo(float angle, float seconds);
    Tween MoveLocalTo(Vec2 place, float seconds);
    /// Raises `OnFallDown` in so many seconds, unless it is picked up first.
    void FallDown(float timer);
    /// Turns all its pictures black, as on a silhouette, or gives them their colours back.
    void TweenColor(bool ifBlack) const;

protected:
    /// Authoring defaults for what stands on floors and furniture, goes in the bin and grows back.
    void UseEverydayDefaults();

private:
    Ref<Vessel> FindTarget(Vec2 point);
    bool MayFallInto(Ref<Vessel> target) const;
    void TakeOnLookOf(Ref<Vessel> vessel);
    void Regrow();

    RoutineHandle fallDown_Coro, regrowth_;
};

/// Stops the tween in `slot` and puts `next` in its place: `Replace(lidTween_, MoveY(lid, 1, 0.2f))`.
inline Tween Replace(Tween& slot, Tween next) {
    slot.Kill();
    return slot = std::move(next);
}
