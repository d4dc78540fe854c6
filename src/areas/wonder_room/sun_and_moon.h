#pragma once

#include "engine/engine.h"
#include "engine/tween/tween_slot.h"

class Goods;
class LToVessel;
class ToyCollectInScene;

/// A stand with a place for a sun and one for a moon. With both in, it glows, and a little pot of revive powder
/// floats down from the ceiling; once the powder is taken, the pot floats away again.
class WR_SunMoon : public Component {
public:
    Ref<LToVessel> sunVessel, moonVessel;
    /// The pot; the powder lies in it, and its child "effect" sparkles.
    Ref<Object> powderTf;
    /// The glow of a stand that holds both, and the burst when the second comes in.
    Ref<Object> unlockedEffect, unlockEffect;
    /// Both places are filled. Worked out from them, which follow their tools' saved states.
    bool isUnlock = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void DecideUnlock(Ref<Goods> inGoods);

private:
    bool BothUnlocked() const;
    /// Filled before it was shown, or through a twin elsewhere: glowing, with the pot down.
    void TakeUnlockedLook();
    void FloatDown();
    void PowderTaken();
    void FloatAway();

    Ref<ToyCollectInScene> powder;
    float powderRestY = 0;
    TweenSlot powderTfMoveYTween;
};
