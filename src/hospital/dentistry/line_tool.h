#pragma once

#include "core/sound/sound.h"
#include "interaction/touch_item.h"

/// A tool that is held and moved about inside a rectangle, showing its effect and sounding all the while; let go, it
/// is back in its place at once.
class LineTool : public TouchItem {
public:
    /// While held, its parent's group is drawn at this order, over what stands about; let go, under it again.
    static constexpr int kHeldOrder = 8, kRestingOrder = -6;

    Ref<Object> Effect;
    /// The rectangle that it moves in, in the world.
    Vec2 LimitMin, LimitMax;
    Vec3 initPos;
    SoundType sound = kNoSound;

    void Describe(Fields& fields) override;
    void Reset() override { canMove = true; }
    void Check(Problems& problems) const override;
    void Start() override;
    void DragMove() override;

private:
    void TouchDown();
    void TouchUp();
    void SetParentOrder(int order) const;

    SoundHandle playing_;
};
