#pragma once

#include "behaviours/cabinets.h"
#include "core/sound/sound.h"
#include "interaction/tap_target.h"

class Rig;
class Vessel;

/// A ghost that vanishes when it is tapped, and floats back a few seconds later.
class St_WhiteGhost : public MyCollButton {
public:
    Ref<Object> ghostTf;
    /// The shortest and longest wait before it comes back, in seconds.
    Vec2 delayTime = {3, 5};
    SoundType soundType = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Vanish();
};

/// A wind-up toy that chugs along to `endLX` at a tap, hopping on the way, and back again at the next.
class St_SwitchMulMove : public MyCollButton {
public:
    Ref<Object> moveTf;
    float endLX = 0, maxLY = 0;
    float startLX = 0;
    bool isOut = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Chug();
};

/// A lever that tilts over at a tap and back at the next, opening and shutting the cabinet it works, if any.
class St_SwitchRotate : public MyCollButton {
public:
    float endRotateZ = 0;
    Ref<OpenCloseShelf> openCloseShelf;
    float startRotateZ = 0;
    bool isOn = false;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Switch();

    TweenSlot turn_;
};

/// A prop that plays one of its sounds, drawn at random, at each tap, and cuts the last one short.
class St_ClickPlaySound : public MyCollButton {
public:
    std::vector<SoundType> soundTypes;
    bool loopFlag = false;
    SoundHandle player;
    int lastIndex = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void PlayNext();
};

/// A sound that runs, looping, from where it stands for as long as its room is shown.
class St_3DSound : public Component {
public:
    SoundType soundType = kNoSound;
    SoundHandle player;

    void Describe(Fields& fields) override { FIELDS(soundType); }
    void OnEnable() override;
    void OnDisable() override;
};

/// A toy horse to ride: a tap sets it walking or lets it stand, and whoever sits in its saddle goes along with its
/// back.
class St_BlackHorse : public MyCollButton {
public:
    Ref<Vessel> horseSitVessel;
    /// The bone that the saddle sits on.
    std::string fitBoneName;
    /// A tap plays the other state: "zoulu" walks, "hd" stands.
    bool isWalk = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnEnable() override;

private:
    void Toggle();
    Routine FollowSeat();
    void StartFollowing();

    Ref<Rig> rig_;
};
