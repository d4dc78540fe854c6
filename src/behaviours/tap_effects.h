#pragma once

#include "core/sound/sound.h"
#include "engine/particles/particles.h"
#include "interaction/tap_target.h"

/// Runs a particle effect for as long as it is pressed.
class ClickPlayEffect : public MyCollButton {
public:
    Ref<Particles> par;
    SoundType soundType = kNoSound;
    bool isPlay = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    virtual void ChangeParStates();

protected:
    virtual void ListenToFinger();
    void SetPlaying(bool playing);

private:
    SoundHandle sourceItem;
};

/// Switches a particle effect on with one press and off with the next.
class ClickPlayEffectSwitch : public ClickPlayEffect {
protected:
    void ListenToFinger() override;
};

/// Puts an effect at `createPoint`, or else where it was tapped.
class ClickToCreateEffect : public MyCollButton {
public:
    Template effect;
    Ref<Object> createPoint;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};

/// The same for a shower of coins.
class ClickCreateDropCoin : public ClickToCreateEffect {};

/// Starts a particle effect and a sound when the item or button that it sits on is pressed.
class DownPlayEffect : public Component {
public:
    Ref<Particles> par;
    SoundType soundType = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void PlayEffect();
};

/// Switches a sound on and off, and with it the object `par`.
class ClickPlaySound : public MyCollButton {
public:
    SoundType soundType = kClickSound;
    bool loopFlag = false;
    Ref<Object> par;
    bool opened = false;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Switch();

    SoundHandle sourceItem;
    /// Also after a short sound has ended: the next tap is still the one that switches off.
    bool hasSounded = false;
};

/// Drops one of several toys on each tap.
class ClickCreateObj : public MyCollButton {
public:
    std::vector<Template> UPans;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void DropToy();
};

/// Reports each press to analytics.
class ClickCountRecord : public MyCollButton2 {
public:
    std::string recordName;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};
