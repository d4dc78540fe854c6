#pragma once

#include "core/sound/sound.h"
#include "interaction/vessel.h"

/// A conveyor or a slide: what is dropped on it rides along its landing points, and stays at the end.
class ConveyorVessel : public Vessel {
public:
    /// Towards the first point, or the last.
    NESTED_ENUM(Direction, left, right);

    /// Units a second.
    float speed = 1;
    Direction direction = Direction::right;
    GoodsEvent onMoveFinished;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

    /// Starts the ride of an item that lies between the points `segmentEnd` - 1 and `segmentEnd`.
    virtual void ChuanSong(Ref<Goods> goods, int segmentEnd);
    virtual void MoveToNext(Ref<Goods> goods, int index);
    /// An item has set off for the point of this index.
    virtual void StepMoved(Ref<Goods>, int /*index*/) {}
    virtual void CharacterSitDown(Ref<Goods> goods, bool isSitDown);

private:
    SoundHandle sourceItem;
};

/// Passes whatever is dropped on it on to another target, as a hoop does to the basket below.
class EndToTargetVessel : public Vessel {
public:
    Ref<Vessel> targetVessel;
    /// What the target refuses is dropped afresh, instead of falling to the floor.
    bool isReInVessel = false;

    void Describe(Fields& fields) override;
    void Reset() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
};

/// Takes an item out of `relay` again, and returns where in the world it would have landed there.
Vec3 PassThrough(Ref<Vessel> relay, Ref<Goods> goods, Vec3 dropPos);
