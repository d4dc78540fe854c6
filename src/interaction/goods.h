#pragma once

#include <optional>

#include "engine/graphics/look.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "interaction/categories.h"
#include "interaction/touch_item.h"

class Goods;
class Vessel;

using GoodsEvent = Event<Ref<Goods>>;
using VesselEvent = Event<Ref<Vessel>>;
using TransformEvent = Event<Ref<Object>>;

/// Which way a tween moves an item, where a move is made of two, each with its own ease.
enum class Axis { x, y };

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
    /// A target that held it holds it no longer: the pool's clean-up destroys items that were put away inside one.
    void OnDestroy() override;

    /// The draw order of its sorting group, or else of its picture.
    virtual int ThisSortingOrder() const;
    virtual void SetThisSortingOrder(int order);

    virtual void InitAll();
    virtual void InitHitVessel();
    /// The pick-up, and the release: it settles, then drops.
    virtual void MouseDown();
    virtual void MouseUp();
    /// The release's first half: it shrinks back to `scale`, straightens up and leaves the front of the drag, and the
    /// room's edges stop scrolling.
    void Settle(Vec3 scale);
    /// The release's second half: unless it stays where it is let go, it goes to a character or a target below.
    void Drop();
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
    /// Stops whatever moves it, and leaves its turn and scale alone.
    void KillMoves();
    void KillTurn() const { turn_.Kill(); }
    void KillScale() const { scale_.Kill(); }
    /// Ends at once whatever moves it, where it was going.
    void CompleteMoves() const;
    /// It still falls, hops or bobs.
    bool IsSettling() const { return moveY_.IsActive(); }

    /// Each replaces the tween of its kind.
    Tween ScaleTo(Vec3 scale, float seconds);
    Tween TurnTo(float worldAngle, float seconds);
    Tween TurnLocalTo(float angle, float seconds);
    Tween MoveTo(Vec2 place, float seconds);
    /// In the world, with its depth.
    Tween MoveTo(Vec3 place, float seconds);
    Tween MoveLocalTo(Vec3 place, float seconds);
    Tween MoveLocalTo(Vec2 place, float seconds);
    /// Moves it along one axis with `tween`, in place of the last tween along it:
    /// `MoveAlong(Axis::y, MoveY(this, floor, 1).Ease(OutBounce))`.
    Tween MoveAlong(Axis axis, Tween tween);
    /// Raises `OnFallDown` in so many seconds, unless it is picked up first.
    void FallDown(float timer);
    /// Turns all its pictures black, as on a silhouette, or gives them their colours back.
    void TweenColor(bool ifBlack) const;

protected:
    /// Authoring defaults for what stands on floors and furniture, goes in the bin or the cauldron and grows back.
    void UseEverydayDefaults();

private:
    Ref<Vessel> FindTarget(Vec2 point);
    bool MayFallInto(Ref<Vessel> target) const;
    void TakeOnLookOf(Ref<Vessel> vessel);
    void Regrow();

    RoutineHandle fallDown_Coro, regrowth_;
    TweenSlot move_, moveX_, moveY_, turn_, scale_;
};
