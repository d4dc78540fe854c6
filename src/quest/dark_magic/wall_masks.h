#pragma once

#include "interaction/toys.h"
#include "quest/magic_tools.h"

/// A mask painted on the wall: touch it, and it comes off as a mask to carry, already in the finger.
class DM_WallMask : public Toys {
public:
    Ref<Goods> maskGoods;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

protected:
    /// Shows the mask to carry and hands it the finger, or drops it if the finger has already lifted.
    Routine HandOver();
};

/// A wall mask that comes off only once its magic tool has been found; until then a touch moves nothing.
class DM_WallMask_LTc : public DM_WallMask {
public:
    LToolsEnum lToType = LToolsEnum::none;
    bool isUnlocked = false;

    void Describe(Fields& fields) override;
    void MouseDown() override;
    void MouseUp() override;
};
