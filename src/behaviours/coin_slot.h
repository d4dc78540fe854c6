#pragma once

#include "core/sound/sound.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "interaction/vessel.h"

/// The pulsing bubble with which a machine asks for money.
class MoneyPao : public Component {
public:
    /// Set in a template, the bubble comes up by itself after a moment.
    bool isShow = false;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Show();
    void Hide();

private:
    Tween seq;
    TweenSlot resize;
};

/// A coin slot: swallows what is dropped on it at its first child, then tells its machine.
class RmbVessel : public Vessel {
public:
    SoundType soundType = kNoSound;
    Ref<::MoneyPao> MoneyPao;
    /// Raised with true for each coin, once it is gone.
    Event<bool> OpenFunc;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void HowDoInVessel(Ref<Goods> coin, Vec3 dropPos) override;
};

/// Lifts money over a slot's mouth (its first child), drops it in and shrinks it away. Then the slot forgets it, it is
/// destroyed, and `swallowed` runs.
void SwallowMoney(Ref<Vessel> slot, Ref<Goods> money, std::function<void()> swallowed);

/// A tray that turns money on its side.
class ScaleVessel : public Vessel {
public:
    void Start() override;
};

/// Swells for a moment now and then, to catch the eye.
class ScaleCtrl : public Component {
public:
    void OnEnable() override { Run(ScaleCall()); }

private:
    Routine ScaleCall();
};
