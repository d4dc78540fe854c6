#pragma once

#include "core/sound/sound.h"
#include "interaction/toys.h"

class CharaTouVessel;

/// A lipstick, brush or puff. Held at a face for a moment, it makes the character up and ends up in its hand.
class HuaZhuang : public Toys {
public:
    /// Loops while it is held.
    SoundType dragPlaySound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void MouseDown() override;
    void MouseUp() override;
    void ToHitAllVessel() override;

    /// The front-most head within reach of the tip that can be made up.
    Ref<CharaTouVessel> HitTouOnDrag() const;

private:
    Routine HitTou();
    void MakeUp(Ref<CharaTouVessel> head);

    Ref<Object> effect;
    SoundHandle sourceItem;
    RoutineHandle watching_;
    /// False when the release is the tool's own doing, and a hand will take it.
    bool isHitAllVessel = true;
};
