#pragma once

#include "core/sound/sound.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

class Cup;

/// A drinks machine: fills the empty cup that is put into the drop target beside it.
class WaterMechine : public Component {
public:
    std::string waterName;
    /// The stream, shown by its y scale; unless set, the descendant called `waterName`.
    Ref<Object> water_Tf;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnDisable() override;

private:
    Routine AddCoffee(Ref<Cup> cup);
    void HideStream();

    TweenSlot tween_coffee;
};

/// A fountain that the button beside it turns on and off: a column of water and a spreading puddle.
class WaterPool : public Component {
public:
    /// Unless set, the first and the second child. The puddle starts to spread from the scale that it is given.
    Ref<Object> water, pool;
    bool isOpenWater = false;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void OnEnable() override;
    void Start() override;

private:
    void Toggle();
    void Spread();

    Vec3 startPoolScale;
    TweenSlot pool_Tween, water_Tween;
    SoundHandle sourceItem;
};
