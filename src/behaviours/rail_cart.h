#pragma once

#include "core/sound/sound.h"
#include "interaction/touch_item.h"

/// A cart that can only be pushed between two end points. Its "WheelL" and "WheelR" turn as it goes.
class KuangChe : public TouchItem {
public:
    /// It keeps to the straight line between the end points, or to the band between their heights.
    NESTED_ENUM(MoveType, line, area);

    Ref<Object> left_Tf, right_Tf;
    MoveType moveType = MoveType::line;
    /// Degrees for each unit travelled.
    float wheelRotate = 0;
    /// Stays at the depth of a dragged item, in front of the room; otherwise z follows y.
    bool freezeZ = false;
    SoundType moveSound = kNoSound;

    void Describe(Fields& fields) override;
    void Reset() override { canMove = true; }
    void Check(Problems& problems) const override;
    void Start() override;
    void SetPosition(Vec3 posW) override;

    /// At the start of every step of a drag.
    virtual void OnKuangCheMove() {}

private:
    void Grab();
    void LetGo();

    Ref<Object> lWheel, rWheel;
    SoundHandle sourceItem;
};
