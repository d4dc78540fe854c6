#pragma once

#include "core/sound/sound.h"
#include "interaction/food/food.h"

class Particles;

/// A shaker of sprinkles: held, it tips over, its lid comes off and sprinkles pour out with a rustle.
class UL_DragRotateFood : public Food {
public:
    /// Its tilt while held, in degrees.
    float rotateZ = 0;
    /// What pours out while it is held, which lets its last sprinkles fall when it is put down; optional.
    Ref<Particles> dragShowPart;
    /// The lid, off while it pours; optional.
    Ref<Object> Gaizi;

    void Describe(Fields& fields) override;
    void MouseDown() override;
    void MouseUp() override;
    /// Let go on the face of a plot, it falls onto it from above, behind what grows there.
    void DropInGroundLine(Vec2 rayOrigin) override;

private:
    SoundHandle shaking_;
};
