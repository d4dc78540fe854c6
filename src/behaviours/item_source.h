#pragma once

#include "interaction/goods.h"

/// A supply that never moves: each touch makes an item under the finger, which then drags that.
class DragToCreateSth : public TouchItem {
public:
    Template toCreate_Obj;
    /// The item has just been made, and has not started yet.
    GoodsEvent onJustCreateSth;
    /// The item has taken the finger, or been dropped.
    Event<> onCreateSth;

    void Describe(Fields& fields) override;
    void Reset() override { canMove = true; }
    void Check(Problems& problems) const override;
    void Start() override;
    void DragMove() override {}
    virtual void ToCreateSth();

private:
    Routine HandOver(Ref<Goods> goods);
};

/// The supply of squeaky chickens, of which there are only so many.
class DragToCreateSthCount : public DragToCreateSth {
public:
    void ToCreateSth() override;
};
